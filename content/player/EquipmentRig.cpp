/*
 * Builds the first-person equipment under the camera object and wires it to the player root.
 * AddEquipment first makes the item camera, then the arms with their handler, then the manager,
 * which receives handles to both; selection, report and hooks come last. Every object is created
 * through Part, which puts it on the first-person layer, and that layer splits the drawing between
 * the two cameras: the world camera loses it and the item camera draws nothing else.
 */
#include "content/player/EquipmentRig.h"

#include <array>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/ArmsAnimationEvents.h"
#include "content/equipment/EquipmentResources.h"
#include "content/equipment/GunCatalog.h"
#include "content/items/ItemNames.h"
#include "content/player/EquipmentReport.h"
#include "core/camera/FirstPersonCamera.h"
#include "core/input/PlayerInput_PC.h"
#include "core/look/MouseLook.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "core/lights/LightEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentItem.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentPhysicsHandler.h"
#include "equipment/EquipmentSelection.h"

namespace Kestrel::Content {
namespace {

using engine::Vector3;

// The near plane is tiny because held parts sit close to the eye; a mesh nearer than 0.01 or
// farther than 5 units is cut off.
constexpr float ItemCameraNear = 0.01f;
constexpr float ItemCameraFar = 5.0f;
constexpr float ItemCameraDepth = 1.0f;

// Creates a child at a local offset. The layer is set on each object here; a part made without it
// would be missed by the item camera's mask.
engine::GameObject& Part(const char* name, engine::Transform& parent, Vector3 at = Vector3::Zero()) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.SetLayer(Layers::FirstPersonView);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

engine::Camera& AddItemCamera(engine::GameObject& cameraObject) {
    engine::GameObject& object = Part(ItemCameraName, cameraObject.GetTransform());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetDepth(ItemCameraDepth);
    // Clearing depth alone keeps the world's picture behind the item, and stops a wall close to
    // the player from hiding the gun.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetCullingMask(static_cast<std::uint32_t>(Layers::MaskOf(Layers::FirstPersonView)));
    camera.SetClipPlanes(ItemCameraNear, ItemCameraFar);
    camera.SetFieldOfView(45.0f);
    // The world camera leaves the held item to this one.
    if (auto* world = cameraObject.GetComponent<engine::Camera>()) {
        // Only the first-person bit is cleared; the other layers the world camera was set to draw
        // stay as they were. Left in, the item would be drawn twice, once with each camera's field
        // of view.
        world->SetCullingMask(world->CullingMask() & ~static_cast<std::uint32_t>(Layers::MaskOf(Layers::FirstPersonView)));
    }
    return camera;
}

// The name is also the prefix of the scene objects: "Gold" yields "GoldSkinParticle" and
// "GoldParticlePlacements".
struct SkinEffect {
    const char* name;
    engine::Color color;
};

// Skins 1 to 5 of the menu.
constexpr std::array<SkinEffect, EquipmentHandler::SkinParticleCount> SkinEffects = {{
    {"Ghost", {0.85f, 0.92f, 1.0f, 0.7f}},
    {"Lighting", {0.4f, 0.7f, 1.0f, 0.9f}},
    {"Gold", {1.0f, 0.82f, 0.25f, 0.9f}},
    {"Reptile", {0.4f, 0.9f, 0.3f, 0.8f}},
    {"Nova", {0.9f, 0.4f, 1.0f, 0.9f}},
}};

// Each effect sits along the gun's body; the placements follow each gun's length.
void AddSkinParticles(EquipmentHandler& handler, engine::Transform& pivot) {
    const auto& guns = GunSpecs();
    // The index links table and handler: entry i fills SkinParticles slot i, so Ghost, skin 1 of
    // the menu, lands in slot 0. Reordering the table changes which skin shows which effect.
    for (std::size_t i = 0; i < SkinEffects.size(); ++i) {
        const SkinEffect& effect = SkinEffects[i];
        engine::GameObject& particle = Part((std::string(effect.name) + "SkinParticle").c_str(), pivot);
        auto& particles = particle.AddComponent<engine::ParticleSystem>();
        auto material = std::make_shared<engine::Material>(std::string(effect.name) + " Sparkle", "Unlit/Particles");
        material->SetMainTexture(engine::Texture::Disc(effect.name, 16, engine::Color::White()));
        material->SetRenderMode(engine::Material::RenderMode::Transparent);
        particles.SetMaterial(material);
        particles.SetLooping(true);
        particles.SetPlayOnAwake(true);
        particles.SetDuration(1.0f);
        // At 14 a second living 0.8 seconds, about 11 sparkles exist at once, well under the cap
        // of 30.
        particles.SetEmissionRate(14.0f);
        particles.SetMaxParticles(30);
        particles.SetStartLifetime(0.8f);
        particles.SetStartSpeed(0.03f);
        particles.SetStartSize(0.012f);
        particles.SetStartColor(effect.color);
        particles.SetColorOverLifetime(engine::Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
        particles.SetShape(engine::ParticleSystem::Shape::Sphere);
        particles.SetShapeRadius(0.05f);
        particle.SetActive(false);

        engine::GameObject& placements = Part((std::string(effect.name) + "ParticlePlacements").c_str(), pivot);
        for (std::size_t gun = 0; gun < guns.size(); ++gun) {
            // About the middle of the gun's body, a little above it.
            const float reach = gun == 3 || gun == 4 || gun == 6 ? 0.12f : 0.05f;
            engine::GameObject& spot = Part(guns[gun].Name.c_str(), placements.GetTransform(), {0.0f, 0.05f, reach});
            // The width cycles through 1.0, 1.2 and 1.4 by index: gun 4 has remainder 1, so it
            // gets 1.2, along with a reach of 0.12.
            spot.GetTransform().SetLocalScale({1.0f + 0.2f * static_cast<float>(gun % 3), 1.0f, 1.0f});
        }
        handler.SkinParticles()[i] = {engine::Handle<engine::GameObject>(&particle),
                                      engine::Handle<engine::Transform>(&placements.GetTransform())};
    }
}

// A short orange flare at the muzzle that lights the surroundings for each shot.
LightEffect& AddMuzzleLight(engine::GameObject& muzzle) {
    engine::GameObject& object = Part("MuzzleLight", muzzle.GetTransform());
    auto& light = object.AddComponent<engine::Light>(engine::LightType::Point);
    light.SetColor({1.0f, 0.7f, 0.35f, 1.0f});
    LightEffect::Settings settings;
    settings.Intensity = 2.5f;
    settings.Range = 6.0f;
    settings.Color = {1.0f, 0.7f, 0.35f, 1.0f};
    // With no fade-in the flare is bright at once, and the Once mode keeps a shot from flashing
    // repeatedly.
    settings.FadeInTime = 0.0f;
    settings.FadeOutTime = 0.06f;
    settings.Pulse.Enabled = true;
    settings.Pulse.Mode = LightEffect::PulseMode::Once;
    settings.Pulse.Duration = 0.05f;
    return object.AddComponent<LightEffect>(settings);
}

// Builds the chain of arms, sway and weapon pivot, and hangs the meshes and points under the
// pivot, so one pose moves them together. Everything the handler is given must exist before it, as
// it takes both groups of settings in its constructor.
EquipmentHandler& AddArms(engine::GameObject& cameraObject) {
    engine::Resources& resources = cameraObject.GetRuntime().Module<engine::Resources>();
    engine::GameObject& arms = Part(ArmsName, cameraObject.GetTransform());
    auto& animator = arms.AddComponent<engine::Animator>(LoadArmsController(resources));
    arms.AddComponent<ArmsAnimationEvents>();

    // The motion springs turn this about the eye; the animation poses the weapon pivot under it.
    engine::GameObject& sway = Part(EquipmentPhysicsHandler::PivotName, arms.GetTransform());
    // Two nested objects let spring motion and animation each own a transform, without overwriting
    // each other.
    engine::GameObject& pivot = Part(WeaponPivotName, sway.GetTransform(), HipPosition);
    engine::Transform& at = pivot.GetTransform();
    auto& weapon = Part(WeaponName, at).AddComponent<engine::SkinnedMeshRenderer>();
    auto& right = Part("RightArm", at, {0.0f, -0.05f, -0.03f}).AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject& leftObject = Part("LeftArm", at, {-0.05f, -0.07f, 0.01f});
    leftObject.GetTransform().SetLocalEulerAngles({0.0f, 25.0f, 0.0f});
    auto& left = leftObject.AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject& accessory = Part("Accessory", at, {0.0f, -0.035f, -0.11f});

    EquipmentHandler::BaseSettings base;
    base.AnimController = engine::Handle<engine::Animator>(&animator);
    base.AccesoryParent = engine::Handle<engine::Transform>(&accessory.GetTransform());
    base.Item = engine::Handle<engine::SkinnedMeshRenderer>(&weapon);
    base.RightArm = engine::Handle<engine::SkinnedMeshRenderer>(&right);
    base.LeftArm = engine::Handle<engine::SkinnedMeshRenderer>(&left);

    EquipmentHandler::EquipmentSettings points;
    points.Armature = engine::Handle<engine::Transform>(&at);
    engine::GameObject& muzzle = Part("Muzzle", at, {0.0f, 0.035f, 0.3f});
    points.Muzzle = engine::Handle<engine::Transform>(&muzzle.GetTransform());
    points.LightEffect = engine::Handle<LightEffect>(&AddMuzzleLight(muzzle));
    points.CasingEjection =
        engine::Handle<engine::Transform>(&Part("CasingEjection", at, {0.03f, 0.04f, 0.03f}).GetTransform());
    points.MagazineEjection =
        engine::Handle<engine::Transform>(&Part("MagazineEjection", at, {0.0f, -0.06f, 0.05f}).GetTransform());

    auto& handler = arms.AddComponent<EquipmentHandler>(base, points);
    arms.AddComponent<EquipmentPhysicsHandler>();
    // Comes after the handler, because it writes into the handler's particle slots.
    AddSkinParticles(handler, at);
    return handler;
}

// Both hooks get the item as a handle and resolve it at each call, so empty hands give a cost of
// zero and no retry. A root without vitals or input skips that hook without a message.
void InstallEquipmentHooks(engine::GameObject& root) {
    if (auto* vitals = root.GetComponent<PlayerVitals>()) {
        vitals->SetStaminaCostQuery([](const engine::Handle<EquipmentItem>& item) {
            const EquipmentItem* held = item.Get();
            return held != nullptr ? held->GetStaminaTakePerUse() : 0.0f;
        });
    }
    if (auto* input = root.GetComponent<PlayerInput_PC>()) {
        input->SetRetryQuery([](const engine::Handle<EquipmentItem>& item) {
            const EquipmentItem* held = item.Get();
            // The magazine check ends repeated fire after the last round: holding the button on an
            // empty gun asks for no further use.
            return held != nullptr && held->RepeatWhileHeld() && held->CurrentAmmoInfo.Get().CurrentInMagazine > 0;
        });
    }
}

}  // namespace

// Call this once the root has its vitals, input and mouse look, and the camera object its
// FirstPersonCamera: they are looked up a single time here, and one added later stays unconnected.
EquipmentManager& AddEquipment(engine::GameObject& root, engine::GameObject& cameraObject, float normalFieldOfView) {
    engine::Camera& itemCamera = AddItemCamera(cameraObject);
    EquipmentHandler& handler = AddArms(cameraObject);

    EquipmentManager::Settings settings;
    settings.WorldCamera = engine::Handle<FirstPersonCamera>(cameraObject.GetComponent<FirstPersonCamera>());
    settings.ViewCamera = engine::Handle<engine::Camera>(&itemCamera);
    settings.Mouselook = engine::Handle<MouseLook>(root.GetComponentInChildren<MouseLook>(true));
    settings.NormalFOV = normalFieldOfView;
    // Aiming narrows the view to 70 percent: a normal 60 degrees becomes 42.
    settings.AimFOV = normalFieldOfView * 0.7f;
    settings.FOVSetSpeed = 90.0f;
    settings.EquipmentHandlers = {engine::Handle<EquipmentHandler>(&handler)};
    settings.EquipableCategories = {{ItemNames::Guns, 1.0f},
                                    {ItemNames::Launchers, 1.0f},
                                    {ItemNames::Melee, 1.0f},
                                    {ItemNames::Throwables, 1.0f},
                                    {ItemNames::Tools, 1.0f}};
    // Before the selection: its first choice goes to a manager that is ready.
    EquipmentManager& manager = root.AddComponent<EquipmentManager>(std::move(settings));
    root.AddComponent<EquipmentSelection>();
    // Its Awake looks up the manager from here, so it has to be added after it.
    root.AddComponent<EquipmentReport>();
    InstallEquipmentHooks(root);
    return manager;
}

}  // namespace Kestrel::Content
