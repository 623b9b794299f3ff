/*
 * Builds the template that zombies are copied from. The assets come first: materials, one animator
 * controller and one set of sounds, created a single time and captured by the template's build
 * function. That function then assembles the object tree on the root it is given and wires the
 * gameplay components to the parts they drive. Body joints and animation curves are tied together
 * only by object name, so both sides use the same constants. Components that refer to others are
 * added after them, because they store handles to objects that must already exist.
 */
#include "content/zombies/ZombieTemplate.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "equipment/Gun.h"
#include "level/EnemyAIzombie.h"
#include "level/TargetScript.h"
#include "level/ZombieFallBehaviour.h"
#include "level/ZombieSounds.h"

namespace Kestrel::Content {
namespace {

using engine::AudioClipSynth::Waveform;
using engine::TransformChannel;
using MaterialRef = std::shared_ptr<engine::Material>;

// Shared by the navigation agent and the capsule collider, so the space a zombie needs to walk
// through matches the volume that gets hit. The body's shapes have their own measurements in
// BuildBody and do not follow a change here.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
// The bar is 1 m by 0.12 m, drawn at 100 canvas units to the metre.
constexpr float kCanvasScale = 0.01f;
constexpr engine::Vector2 kBarSize{100.0f, 12.0f};

// Each name is given both to a joint in BuildBody and to the curves in MakeController. A joint
// whose name differs from its curve's would not be the object that curve names.
constexpr const char* kLeftArm = "LeftArm";
constexpr const char* kRightArm = "RightArm";
constexpr const char* kLeftLeg = "LeftLeg";
constexpr const char* kRightLeg = "RightLeg";
constexpr const char* kTorso = "Torso";

// The pointers are shared by everything built from one template, so recolouring a material through
// one zombie would recolour the others too.
struct Materials {
    MaterialRef skin, shirt, trousers, shadow;
};

MaterialRef Paint(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

// A shape under `parent` whose origin is its pivot (a shoulder, a hip) and
// whose mesh hangs `offset` from it.
engine::GameObject& AddPart(const char* name, engine::Transform& parent, engine::Vector3 pivot, engine::Vector3 offset,
                            engine::Vector3 size, engine::PrimitiveType shape, const MaterialRef& material) {
    // Position and rotation belong to the joint, size to the mesh child. Rotating the joint
    // therefore swings the shape around its shoulder or hip, and the scale never reaches anything
    // else hung on the joint.
    engine::GameObject& joint = engine::GameObject::Create(name, &parent);
    joint.GetTransform().SetLocalPosition(pivot);
    // The suffix keeps the shape's name apart from the joint's, so a curve for "LeftArm" cannot
    // mean "LeftArmMesh".
    engine::GameObject& mesh = engine::GameObject::Create(std::string(name) + "Mesh", &joint.GetTransform());
    mesh.GetTransform().SetLocalPosition(offset);
    mesh.GetTransform().SetLocalScale(size);
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(shape);
    renderer.SetSharedMaterial(material);
    return joint;
}

// Body sits at the root's origin, at the feet, and its joints are siblings beneath it. Turning the
// torso therefore moves neither head nor arms, while turning Body tips the whole figure around its
// feet. The hip joints are at height 1.0 and each leg mesh is centred 0.5 below, so legs of length
// 1.0 reach down to 0.
void BuildBody(engine::GameObject& root, const Materials& paint) {
    engine::GameObject& body = engine::GameObject::Create(ZombieBodyName, &root.GetTransform());
    engine::Transform& b = body.GetTransform();
    constexpr auto Cube = engine::PrimitiveType::Cube;
    AddPart(kTorso, b, {0.0f, 1.0f, 0.0f}, {0.0f, 0.27f, 0.0f}, {0.5f, 0.55f, 0.28f}, Cube, paint.shirt);
    AddPart(ZombieHeadName, b, {0.0f, 1.6f, 0.0f}, {0.0f, 0.1f, 0.03f}, {0.3f, 0.32f, 0.3f},
            engine::PrimitiveType::Sphere, paint.skin);
    // Arms held forward, the way a zombie reaches; the walk swings them a little.
    for (const auto& [name, x] : {std::pair{kLeftArm, -0.33f}, std::pair{kRightArm, 0.33f}}) {
        // The shoulder's 0.33 leaves a sliver of room: the torso's half width is 0.25 and the
        // arm's is 0.07, together 0.32.
        engine::GameObject& arm = AddPart(name, b, {x, 1.48f, 0.0f}, {0.0f, -0.3f, 0.0f}, {0.14f, 0.6f, 0.14f}, Cube,
                                          paint.skin);
        // A negative X rotation brings a hanging limb forward and up: 0 hangs straight down, -90
        // points ahead, -180 points overhead. The death clip starts its arm curves from this same
        // -80.
        arm.GetTransform().SetLocalEulerAngles({-80.0f, 0.0f, 0.0f});
    }
    for (const auto& [name, x] : {std::pair{kLeftLeg, -0.13f}, std::pair{kRightLeg, 0.13f}}) {
        AddPart(name, b, {x, 1.0f, 0.0f}, {0.0f, -0.5f, 0.0f}, {0.18f, 1.0f, 0.2f}, Cube, paint.trousers);
    }
}

// Goes out and back within one clip, ending on the value it began with so that a looping clip has
// no jump at the seam. Swing(0.8, -25, 25) gives -25 at 0 s, 25 at 0.4 s and -25 again at 0.8 s.
engine::AnimationCurve Swing(float length, float from, float to) {
    return engine::AnimationCurve({{0.0f, from}, {length * 0.5f, to}, {length, from}});
}

// The attack length is baked into the clip here, so zombies with a different AttackSeconds need a
// template of their own. Parameter names come from constants of the gameplay classes, which keeps
// both sides spelled alike.
engine::AnimatorControllerRef MakeController(float attackSeconds) {
    constexpr float walkLength = 0.8f;
    auto walk = std::make_shared<engine::AnimationClip>("Zombie Walk", walkLength, true);
    // Opposite limbs run in opposite phase: when the left leg is at -25 the right is at 25, and
    // each arm moves against the other in the same way.
    walk->SetCurve(kLeftLeg, TransformChannel::RotationX, Swing(walkLength, -25.0f, 25.0f));
    walk->SetCurve(kRightLeg, TransformChannel::RotationX, Swing(walkLength, 25.0f, -25.0f));
    walk->SetCurve(kLeftArm, TransformChannel::RotationX, Swing(walkLength, -85.0f, -70.0f));
    walk->SetCurve(kRightArm, TransformChannel::RotationX, Swing(walkLength, -70.0f, -85.0f));

    // Looping makes the blow repeat for as long as the attack flag holds this state. With the
    // default 1.2 s the arms are highest at 0.42 s and lowest at 0.6 s.
    auto attack = std::make_shared<engine::AnimationClip>("Zombie Attack", attackSeconds, true);
    // Both arms rise over the head and come down on the player at the middle of the clip.
    const engine::AnimationCurve chop({{0.0f, -90.0f}, {attackSeconds * 0.35f, -160.0f}, {attackSeconds * 0.5f, -40.0f},
                                       {attackSeconds, -90.0f}});
    attack->SetCurve(kLeftArm, TransformChannel::RotationX, chop);
    attack->SetCurve(kRightArm, TransformChannel::RotationX, chop);
    attack->SetCurve(kTorso, TransformChannel::RotationX, Swing(attackSeconds, 0.0f, 15.0f));
    attack->AddEvent(0.5f, EnemyAIzombie::DamagePlayerEvent);

    constexpr float hitLength = 0.35f;
    auto hit = std::make_shared<engine::AnimationClip>("Zombie Hit", hitLength, false);
    hit->SetCurve(kTorso, TransformChannel::RotationX, Swing(hitLength, 0.0f, -25.0f));
    // The head needs its own curve because it hangs from Body rather than from the torso, and
    // would otherwise stay upright while the chest jerks back.
    hit->SetCurve(ZombieHeadName, TransformChannel::RotationX, Swing(hitLength, 0.0f, -30.0f));

    constexpr float deathLength = 1.2f;
    auto death = std::make_shared<engine::AnimationClip>("Zombie Death", deathLength, false);
    // The fall is over at 0.9 s, leaving 0.3 s of the 1.2 s clip with the body lying still. The
    // negative angle tips it onto its back.
    death->SetCurve(ZombieBodyName, TransformChannel::RotationX, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.9f, -88.0f));
    // Turning around the feet would sink the back into the floor by about half the torso's depth,
    // 0.14, so the body is raised 0.15 as it goes down.
    death->SetCurve(ZombieBodyName, TransformChannel::PositionY, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.9f, 0.15f));
    death->SetCurve(kLeftArm, TransformChannel::RotationX, engine::AnimationCurve::Linear(0.0f, -80.0f, 0.6f, -170.0f));
    death->SetCurve(kRightArm, TransformChannel::RotationX, engine::AnimationCurve::Linear(0.0f, -80.0f, 0.6f, -160.0f));

    constexpr float jumpLength = 0.5f;
    // A held pose rather than a movement: the curves are constant and the clip loops, so it lasts
    // however long the drop takes, until the land trigger leads back to the walk.
    auto jump = std::make_shared<engine::AnimationClip>("Zombie Jump", jumpLength, true);
    jump->SetCurve(kLeftArm, TransformChannel::RotationX, engine::AnimationCurve::Constant(0.0f, jumpLength, -150.0f));
    jump->SetCurve(kRightArm, TransformChannel::RotationX, engine::AnimationCurve::Constant(0.0f, jumpLength, -150.0f));
    jump->SetCurve(kLeftLeg, TransformChannel::RotationX, engine::AnimationCurve::Constant(0.0f, jumpLength, -30.0f));
    jump->SetCurve(kRightLeg, TransformChannel::RotationX, engine::AnimationCurve::Constant(0.0f, jumpLength, 20.0f));

    auto controller = std::make_shared<engine::AnimatorController>("Zombie");
    controller->AddBool(EnemyAIzombie::AttackFlag);
    controller->AddTrigger(TargetScript::HitTrigger);
    controller->AddTrigger(TargetScript::DeathTrigger);
    controller->AddTrigger(ZombieFallBehaviour::JumpTrigger);
    controller->AddTrigger(ZombieFallBehaviour::LandTrigger);
    controller->AddState("Walk", walk);
    controller->AddState("Attack", attack);
    controller->AddState("Hit", hit);
    controller->AddState("Death", death);
    controller->AddState("Jump", jump);

    using Mode = engine::AnimatorConditionMode;
    controller->AddTransition("Walk", "Attack").When(EnemyAIzombie::AttackFlag, Mode::If).WithDuration(0.15f);
    controller->AddTransition("Attack", "Walk").When(EnemyAIzombie::AttackFlag, Mode::IfNot).WithDuration(0.15f);
    // Both exits from the hit reaction wait for the clip to finish. The one to Walk has no
    // condition, so with the attack flag set both would qualify; the attack is listed ahead of it.
    controller->AddTransition("Hit", "Attack").When(EnemyAIzombie::AttackFlag, Mode::If).WithExitTime(1.0f);
    controller->AddTransition("Hit", "Walk").WithExitTime(1.0f).WithDuration(0.1f);
    controller->AddTransition("Jump", "Walk").When(ZombieFallBehaviour::LandTrigger, Mode::If).WithDuration(0.1f);
    // Death goes first and nothing leaves it.
    controller->AddAnyStateTransition("Death").When(TargetScript::DeathTrigger, Mode::If).WithDuration(0.1f);
    controller->AddAnyStateTransition("Jump").When(ZombieFallBehaviour::JumpTrigger, Mode::If).WithDuration(0.1f);
    controller->AddAnyStateTransition("Hit").When(TargetScript::HitTrigger, Mode::If).WithDuration(0.05f);
    return controller;
}

// Carries the pieces of the bar that TargetScript needs from BuildHealthBar to BuildZombie, which
// turns the plain pointers into handles. It owns nothing; the objects belong to the zombie's tree.
struct HealthBar {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* bar = nullptr;
    engine::Image* trailing = nullptr;
};

// Stretches over the whole parent, so the canvas size alone decides how large the bar is. Only
// images made with `fill` can be shortened horizontally; the backdrop stays full width.
engine::Image& AddBarImage(const char* name, engine::Transform& parent, engine::Color color, bool fill) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    // The bar is only for show and must not catch pointer input meant for the interface.
    image.SetRaycastTarget(false);
    if (fill) image.SetFillMethod(engine::FillMethod::Horizontal);
    return image;
}

HealthBar BuildHealthBar(engine::GameObject& root) {
    engine::GameObject& canvasObject = engine::GameObject::Create(ZombieHealthCanvasName, &root.GetTransform());
    // Puts the bar at 1.8 + 0.35 = 2.15 above the feet. It hangs from the root, not from Body, so
    // the death clip does not tip it over.
    canvasObject.GetTransform().SetLocalPosition({0.0f, kHeight + 0.35f, 0.0f});
    canvasObject.GetTransform().SetLocalScale(engine::Vector3::One() * kCanvasScale);
    canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta(kBarSize);
    HealthBar parts;
    parts.canvas = &canvasObject;
    // Created from back to front: the dark backdrop, the yellow trail, then the red bar. The trail
    // has to lie behind the bar to show only where the bar has already shrunk.
    AddBarImage("Back", canvasObject.GetTransform(), {0.05f, 0.05f, 0.05f, 0.8f}, false);
    parts.trailing = &AddBarImage("Trail", canvasObject.GetTransform(), {0.95f, 0.85f, 0.2f, 1.0f}, true);
    parts.bar = &AddBarImage("Bar", canvasObject.GetTransform(), {0.85f, 0.1f, 0.1f, 1.0f}, true).GetGameObject();
    return parts;
}

// Only prepares the effect. It neither plays on awake nor loops, and BuildZombie hands it to
// TargetScript as its death particle.
engine::ParticleSystem& BuildDeathBurst(engine::GameObject& root, const MaterialRef& material) {
    engine::GameObject& burst = engine::GameObject::Create("DeathBurst", &root.GetTransform());
    burst.GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    // Turns the object's forward axis straight up, so the cone opens away from the ground.
    burst.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.SetPlayOnAwake(false);
    particles.SetLooping(false);
    particles.SetDuration(0.2f);
    // With no steady emission, the particles come from the single burst at time 0. Its 24
    // particles equal the maximum set below, so raising the burst means raising that limit as
    // well.
    particles.SetEmissionRate(0.0f);
    particles.AddBurst(0.0f, 24);
    particles.SetMaxParticles(24);
    particles.SetStartLifetime(0.8f);
    particles.SetStartSpeed(2.0f);
    particles.SetStartSize(0.12f);
    particles.SetStartColor({0.3f, 0.45f, 0.2f, 1.0f});
    // White leaves the green start colour as it is; only the alpha changes, fading each particle
    // out over its life.
    particles.SetColorOverLifetime(engine::Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
    particles.SetGravityModifier(0.5f);
    particles.SetShape(engine::ParticleSystem::Shape::Cone);
    particles.SetShapeAngle(50.0f);
    // Particles already in the air stay where they are in the world instead of moving along with
    // the zombie.
    particles.SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
    particles.SetMaterial(material);
    return particles;
}

// The clips go field by field into ZombieSounds, so an added sound needs a field here, a clip in
// MakeVoice and an assignment in BuildZombie.
struct Voice {
    engine::AudioClipRef breathing1, breathing2, onDie1, onDie2, attack1, attack2, attack3, attack4;
};

// Called once per template, not per zombie, so the copies share these clips instead of
// synthesising their own.
Voice MakeVoice() {
    namespace Synth = engine::AudioClipSynth;
    Voice v;
    v.breathing1 = Synth::Tone("Zombie Breath 1", 70.0f, 1.6f, 0.18f, Waveform::Saw, 55.0f);
    v.breathing2 = Synth::Tone("Zombie Breath 2", 62.0f, 1.9f, 0.18f, Waveform::Saw, 80.0f);
    v.onDie1 = Synth::Tone("Zombie Death 1", 180.0f, 1.2f, 0.5f, Waveform::Saw, 40.0f);
    v.onDie2 = Synth::Tone("Zombie Death 2", 140.0f, 1.5f, 0.5f, Waveform::Square, 35.0f);
    v.attack1 = Synth::Tone("Zombie Attack 1", 110.0f, 0.5f, 0.45f, Waveform::Saw, 220.0f);
    v.attack2 = Synth::Tone("Zombie Attack 2", 95.0f, 0.6f, 0.45f, Waveform::Square, 190.0f);
    v.attack3 = Synth::Noise("Zombie Attack 3", 0.4f, 0.4f, 713);
    v.attack4 = Synth::Tone("Zombie Attack 4", 130.0f, 0.45f, 0.45f, Waveform::Saw, 60.0f);
    return v;
}

void BuildZombie(engine::GameObject& root, const ZombieSettings& settings, const Materials& paint,
                 const engine::AnimatorControllerRef& controller, const Voice& voice, const MaterialRef& burstMaterial) {
    // Set on the root because the root carries the only collider; the body's shapes are given
    // renderers alone.
    root.SetLayer(Layers::Hitbox);
    // Guns bleed what carries this tag.
    root.SetTag(Gun::BloodTag);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(settings.Speed);
    agent.SetRadius(kRadius);
    agent.SetHeight(kHeight);
    agent.SetAngularSpeed(360.0f);

    auto& collider = root.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(kRadius);
    collider.SetHeight(kHeight);
    // The root's origin is at the feet, so the capsule is centred at 0.9 to span 0 to 1.8.
    collider.SetCenter({0.0f, kHeight * 0.5f, 0.0f});
    // Kinematic: the agent moves it, and triggers (a train door's sensor) notice it.
    root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);

    BuildBody(root, paint);
    auto& animator = root.AddComponent<engine::Animator>(controller);

    auto& audio = root.AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    audio.SetSpatialBlend(1.0f);
    audio.SetDistances(2.0f, 30.0f);

    engine::GameObject& shadow = engine::GameObject::Create("Shadow", &root.GetTransform());
    // Lifted slightly off the floor so the two surfaces do not flicker through each other. As a
    // child of the root it stays flat when Body falls over.
    shadow.GetTransform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    shadow.GetTransform().SetLocalScale({0.8f, 0.01f, 0.8f});
    auto& shadowRenderer = shadow.AddComponent<engine::MeshRenderer>();
    shadowRenderer.SetPrimitive(engine::PrimitiveType::Cylinder);
    shadowRenderer.SetSharedMaterial(paint.shadow);

    const HealthBar bar = BuildHealthBar(root);
    engine::ParticleSystem& burst = BuildDeathBurst(root, burstMaterial);

    // Range and damage go to the hunt, while the walking speed went to the agent above; a change
    // to ZombieSettings may therefore concern several components.
    auto& ai = root.AddComponent<EnemyAIzombie>();
    ai.do_damage = settings.Damage;
    ai.distance_to_Stop = settings.AttackRange;

    auto& target = root.AddComponent<TargetScript>();
    target.health = settings.Health;
    target.HealthCanvas = engine::Handle<engine::GameObject>(bar.canvas);
    target.HealthBar = engine::Handle<engine::GameObject>(bar.bar);
    target.HealthBarEffect = engine::Handle<engine::Image>(bar.trailing);
    target.HPEffect_Speed = 0.01f;
    target.deathParticle = engine::Handle<engine::ParticleSystem>(&burst);
    target.collider_to_disable = engine::Handle<engine::Collider>(&collider);

    auto& sounds = root.AddComponent<ZombieSounds>();
    sounds.breathing1 = voice.breathing1;
    sounds.breathing2 = voice.breathing2;
    sounds.onDie1 = voice.onDie1;
    sounds.onDie2 = voice.onDie2;
    sounds.Attack1 = voice.attack1;
    sounds.Attack2 = voice.attack2;
    sounds.Attack3 = voice.attack3;
    sounds.Attack4 = voice.attack4;
    sounds.audioSource = engine::Handle<engine::AudioSource>(&audio);

    auto& fall = root.AddComponent<ZombieFallBehaviour>();
    fall.groundShadowObject = engine::Handle<engine::GameObject>(&shadow);

    // The hunt and the jump stop at death; the voice, listed last, keeps moaning.
    target.components_to_disable = {engine::Handle<engine::Behaviour>(&ai), engine::Handle<engine::Behaviour>(&fall),
                                    engine::Handle<engine::Behaviour>(&sounds)};
    (void)animator;
}

}  // namespace

// Everything made here is shared by the zombies of this template; two calls give two independent
// sets.
engine::TemplateRef ZombieTemplate(ZombieSettings settings) {
    const ZombieLook& look = settings.Look;
    Materials paint;
    paint.skin = Paint("Zombie Skin", {look.SkinRed, look.SkinGreen, look.SkinBlue, 1.0f});
    paint.shirt = Paint("Zombie Shirt", {look.ShirtRed, look.ShirtGreen, look.ShirtBlue, 1.0f});
    paint.trousers = Paint("Zombie Trousers", {0.2f, 0.22f, 0.3f, 1.0f});
    paint.shadow = Paint("Zombie Shadow", {0.05f, 0.05f, 0.05f, 1.0f});
    // Made without Paint because it needs its own shader, a round texture and transparency;
    // without the transparent mode the fade of the burst's alpha would not show.
    auto burstMaterial = std::make_shared<engine::Material>("Zombie Burst", "Unlit/Particles");
    burstMaterial->SetMainTexture(engine::Texture::Disc("Zombie Burst", 16, engine::Color::White()));
    burstMaterial->SetRenderMode(engine::Material::RenderMode::Transparent);
    const engine::AnimatorControllerRef controller = MakeController(settings.AttackSeconds);
    const Voice voice = MakeVoice();
    // Captures by copy, since the locals are gone once this function returns and the build
    // function runs later. Copying the shared pointers keeps the assets alive as long as the
    // template holds the function.
    return std::make_shared<engine::Template>(ZombieName, [=](engine::GameObject& root) {
        BuildZombie(root, settings, paint, controller, voice, burstMaterial);
    });
}

}  // namespace Kestrel::Content
