#include "content/player/PlayerRig.h"

#include <memory>
#include <utility>

#include "content/Layers.h"
#include "content/items/PlayerInventory.h"
#include "content/player/EquipmentRig.h"
#include "content/player/PlayerControlsBinding.h"
#include "content/player/PlayerReport.h"
#include "content/player/PlayerSounds.h"
#include "core/death/PlayerDeath.h"
#include "core/entity/Player.h"
#include "core/input/PlayerInput_PC.h"
#include "core/vitals/Hitbox.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "items/heals/HealInput.h"
#include "items/heals/HealsManager.h"

namespace Kestrel::Content {
namespace {

// The parts the death handler reaches for.
struct RigParts {
    PlayerInput_PC* input = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerFootsteps* footsteps = nullptr;
    engine::AudioSource* audio = nullptr;
    MouseLook* look = nullptr;
    engine::GameObject* camera = nullptr;
    engine::SphereCollider* headCollider = nullptr;
    engine::Rigidbody* headBody = nullptr;
};

engine::CharacterController& AddBody(engine::GameObject& root, const PlayerRigSettings::BodySettings& body) {
    auto& controller = root.AddComponent<engine::CharacterController>();
    controller.SetHeight(body.Height);
    controller.SetRadius(body.Radius);
    // The root is the feet, as the movement's crouch expects.
    controller.SetCenter(engine::Vector3::Up() * (body.Height * 0.5f));
    controller.SetSlopeLimit(body.SlopeLimit);
    controller.SetStepOffset(body.StepOffset);
    controller.SetSkinWidth(body.SkinWidth);
    return controller;
}

void AddView(engine::GameObject& root, Player& player, const PlayerRigSettings& settings, RigParts& parts) {
    engine::GameObject& viewRoot = engine::GameObject::Create(ViewRootName, &root.GetTransform());
    viewRoot.GetTransform().SetLocalPosition({0.0f, settings.Body.EyeHeight, 0.0f});
    viewRoot.AddComponent<RootHeightHandler>(settings.ViewHeight);

    engine::GameObject& lookRoot = engine::GameObject::Create(LookRootName, &viewRoot.GetTransform());
    auto& look = lookRoot.AddComponent<MouseLook>(settings.Look);
    look.SetLookRoot(engine::Handle<engine::Transform>(&lookRoot.GetTransform()));
    look.SetPlayerRoot(engine::Handle<engine::Transform>(&root.GetTransform()));
    parts.look = &look;

    engine::GameObject& cameraObject = engine::GameObject::Create(MainCameraName, &lookRoot.GetTransform());
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(settings.View.FieldOfView);
    camera.SetClipPlanes(settings.View.NearClip, settings.View.FarClip);
    cameraObject.AddComponent<engine::AudioListener>();
    auto& view = cameraObject.AddComponent<FirstPersonCamera>(settings.Camera);
    view.SetViewCamera(engine::Handle<engine::Camera>(&camera));
    view.SetPlayer(engine::Handle<Player>(&player));
    player.SetCamera(engine::Handle<FirstPersonCamera>(&view));
    parts.camera = &cameraObject;
}

void AddHead(engine::GameObject& root, const PlayerRigSettings::BodySettings& body, RigParts& parts) {
    engine::GameObject& head = engine::GameObject::Create(HeadName, &root.GetTransform());
    head.SetLayer(Layers::Hitbox);
    head.GetTransform().SetLocalPosition({0.0f, body.EyeHeight, 0.0f});
    auto& collider = head.AddComponent<engine::SphereCollider>();
    collider.SetRadius(body.HeadRadius);
    // Alive, the head only marks where hits land; the death handler makes it solid and loose.
    collider.SetIsTrigger(true);
    auto& rigidbody = head.AddComponent<engine::Rigidbody>();
    rigidbody.SetIsKinematic(true);
    head.AddComponent<Hitbox>();
    parts.headCollider = &collider;
    parts.headBody = &rigidbody;
}

void AddDeath(engine::GameObject& root, const RigParts& parts) {
    auto& death = root.AddComponent<PlayerDeath>();
    death.SetCamera(engine::Handle<engine::GameObject>(parts.camera));
    death.SetAudioSource(engine::Handle<engine::AudioSource>(parts.audio));
    death.SetHead(engine::Handle<engine::Collider>(parts.headCollider),
                  engine::Handle<engine::Rigidbody>(parts.headBody));
    // A dead player neither acts, steps nor looks; the camera goes down with the head.
    death.Settings().BehavioursToDisable = {
        engine::Handle<engine::Behaviour>(parts.input), engine::Handle<engine::Behaviour>(parts.movement),
        engine::Handle<engine::Behaviour>(parts.footsteps), engine::Handle<engine::Behaviour>(parts.look)};
    // The level's in-level flow, which shows the failed-level screen, is wired by the level.
}

void BuildRig(engine::GameObject& root, const PlayerRigSettings& settings) {
    root.SetTag(PlayerTag);
    root.SetLayer(Layers::Player);
    RigParts parts;

    auto& player = root.AddComponent<Player>();
    engine::CharacterController& controller = AddBody(root, settings.Body);
    parts.input = &root.AddComponent<PlayerInput_PC>();

    // The movement is added before the vitals: components start in creation
    // order and both install a start tryer of Run, so the vitals' one (stamina
    // above 0, pausing its regeneration) is the one in force.
    parts.movement = &root.AddComponent<PlayerMovement>(settings.Movement);
    parts.movement->SetController(engine::Handle<engine::CharacterController>(&controller));
    auto& vitals = root.AddComponent<PlayerVitals>();
    vitals.Reactions().MinFallSpeed = settings.FallDamage.MinFallSpeed;
    vitals.Reactions().MaxFallSpeed = settings.FallDamage.MaxFallSpeed;

    parts.footsteps = &root.AddComponent<PlayerFootsteps>(settings.Footsteps);

    parts.audio = &root.AddComponent<engine::AudioSource>();
    parts.audio->SetPlayOnAwake(false);
    player.SetAudioSource(engine::Handle<engine::AudioSource>(parts.audio));
    vitals.SetAudioSource(engine::Handle<engine::AudioSource>(parts.audio));

    AddView(root, player, settings, parts);
    AddHead(root, settings.Body, parts);
    AddDeath(root, parts);
    AddPlayerSounds(root);

    root.AddComponent<PlayerControlsBinding>();
    root.AddComponent<PlayerReport>();
    AddInventory(root);
    root.AddComponent<HealsManager>();
    root.AddComponent<HealInput>();
    AddPlayerInteraction(root, parts.camera->GetComponent<engine::Camera>());
    AddEquipment(root, *parts.camera, settings.View.FieldOfView);
}

}  // namespace

PlayerMovement::Settings PlayerRigSettings::DefaultMovement() {
    PlayerMovement::Settings movement;
    movement.Crouching.EnableCrouching = true;
    // The body's own layers never keep it from standing up.
    movement.Crouching.ObstacleCheckMask =
        engine::Physics::AllLayers & ~(Layers::MaskOf(Layers::Player) | Layers::MaskOf(Layers::Trigger));
    // Metres pushed down each grounded frame: a whole metre would drop the
    // body a metre at once when the floor goes from under it.
    movement.Ground.AntiBumpFactor = 0.1f;
    return movement;
}

PlayerFootsteps::Settings PlayerRigSettings::DefaultFootsteps() {
    PlayerFootsteps::Settings footsteps;
    footsteps.GroundMask = Layers::WalkableMask;
    // The feet stand a skin width (0.08 m) off the floor; the ray must reach past it.
    footsteps.RaycastDistance = 0.3f;
    return footsteps;
}

RootHeightHandler::Settings PlayerRigSettings::DefaultViewHeight() {
    RootHeightHandler::Settings height;
    // The crouched body is 1 m tall instead of 1.8 m: the eyes go down by the difference.
    height.CrouchOffset = -0.8f;
    height.CrouchEasing = {EasingType::QuadraticEaseOut, 0.25f};
    return height;
}

FirstPersonCamera::Settings PlayerRigSettings::DefaultCamera() {
    // Spring forces are per physics step; a spring of the default stiffness
    // (0.1) settles a steady force f at about 10 f.
    FirstPersonCamera::Settings camera;
    camera.FallImpact.FallImpactRange = {3.0f, 15.0f};
    camera.FallImpact.PosForce = {{0.0f, -0.03f, 0.0f}, 3};
    camera.FallImpact.RotForce = {{3.0f, 0.0f, 0.0f}, 3};
    camera.JumpForce.PosForce = {{0.0f, 0.01f, 0.0f}, 3};
    camera.JumpForce.RotForce = {{-1.0f, 0.0f, 0.0f}, 3};
    camera.GettingHitForce = {0.03f, 2.0f};
    camera.CamShakes.ExplosionShake.PositionAmplitude = {0.003f, 0.003f, 0.002f};
    camera.CamShakes.ExplosionShake.RotationAmplitude = {0.4f, 0.4f, 0.2f};
    camera.CamShakes.ExplosionShake.Duration = 1.2f;
    camera.CamShakes.ExplosionShake.Speed = 25.0f;
    camera.CamShakes.DeathShake.PositionAmplitude = {0.002f, 0.002f, 0.002f};
    camera.CamShakes.DeathShake.RotationAmplitude = {0.3f, 0.3f, 0.3f};
    camera.CamShakes.DeathShake.Duration = 1.5f;
    camera.CamShakes.DeathShake.Speed = 15.0f;
    return camera;
}

engine::TemplateRef PlayerRigTemplate(PlayerRigSettings settings) {
    return std::make_shared<engine::Template>(
        PlayerRigName, [settings = std::move(settings)](engine::GameObject& root) { BuildRig(root, settings); });
}

}  // namespace Kestrel::Content
