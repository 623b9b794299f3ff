/*
 * Makes the crossbow and the rocket launcher as held items, together with the rounds they show and
 * the projectiles they fire. Each FPItem function prepares override clips and sounds from its
 * spec, then stores a template that adds a LauncherWeapon, dresses it through DressFirearm, names
 * the projectile to launch and hangs a visible round on a bone of the held weapon. The projectiles
 * are templates built once and shared by all shots: the bolt sticks where it hits and can be
 * picked up, the rocket explodes on impact. Offsets of rounds, flash and meshes are tied together
 * by hand.
 */
#include "content/equipment/LauncherModels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/effects/Explosives.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/GunEffects.h"
#include "content/equipment/GunSounds.h"
#include "content/equipment/GunTemplates.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/RoundVisual.h"
#include "content/equipment/ShapeMesh.h"
#include "content/items/ItemNames.h"
#include "content/items/ItemWorldObjects.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/log/Log.h"
#include "equipment/EquipmentAnimation.h"
#include "equipment/EquipmentCorrector.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/Explosive.h"
#include "equipment/GunVisualEffects.h"
#include "equipment/LauncherWeapon.h"
#include "equipment/ShaftedProjectile.h"
#include "items/interaction/ItemPickup.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;
using Weapon = ProjectileBasedWeapon;

// These three number the parts of a mesh and match the order of the paints in each launcher's
// skin, so a new part needs a new paint in the same place.
constexpr int Body = 0;
constexpr int Metal = 1;
constexpr int Furniture = 2;
// The rig's muzzle point, against which each model's front end is placed.
constexpr engine::Vector3 RigMuzzle{0.0f, 0.035f, 0.3f};

// Bolts fly fast and nearly flat; a rocket slower, under its own weight.
constexpr float BoltSpeed = 45.0f;
// Tied to the collider in LaunchedRocket, which must be as long as one physics step's flight: at
// 30 m/s its 0.7 m cover a step of up to about 0.023 s. A faster rocket needs a longer box.
constexpr float RocketSpeed = 30.0f;
// A shot that meets nothing is taken away after this long in flight: by
// then a bolt is 450 m off and a rocket 300 m, out of every level.
constexpr float ShotLifetime = 10.0f;

// The stock's top lies at 0.02 + 0.018 = 0.038, and CrossbowFPItem hangs the loaded bolt just
// above it, at 0.045. The two angled boxes mirror each other in x and in their turn about Y, which
// sweeps both ends of the prod alike.
std::shared_ptr<engine::Mesh> CrossbowMesh() {
    // The grip at the origin, the bolt's groove along +Z, the prod across the front.
    return BuildShapeMesh("Crossbow Model",
                          {Box({0.0f, 0.02f, 0.06f}, {0.034f, 0.036f, 0.36f}, Body),
                           Box({0.0f, 0.035f, 0.245f}, {0.14f, 0.018f, 0.024f}, Metal),
                           Box({0.085f, 0.035f, 0.23f}, {0.045f, 0.016f, 0.02f}, Metal, {0.0f, 30.0f, 0.0f}),
                           Box({-0.085f, 0.035f, 0.23f}, {0.045f, 0.016f, 0.02f}, Metal, {0.0f, -30.0f, 0.0f}),
                           Box({0.0f, 0.042f, 0.2f}, {0.19f, 0.003f, 0.003f}, Furniture),
                           Box({0.0f, 0.035f, 0.27f}, {0.04f, 0.01f, 0.04f}, Metal),
                           Box({0.0f, -0.045f, -0.02f}, {0.028f, 0.085f, 0.036f}, Furniture, {-15.0f, 0.0f, 0.0f})});
}

// The tube runs from z -0.23 to 0.47, with a ring near each end. RocketLauncherFPItem places the
// warhead at 0.48 and the flash at 0.5 to suit that front end, so a change of length here has to
// be carried over there.
std::shared_ptr<engine::Mesh> RocketLauncherMesh() {
    // A tube over the shoulder, a grip and a fore grip below it, a sight to the left.
    return BuildShapeMesh("Rocket Launcher Model",
                          {Tube({0.0f, 0.05f, 0.12f}, 0.07f, 0.7f, Body),
                           Tube({0.0f, 0.05f, 0.46f}, 0.08f, 0.03f, Metal),
                           Tube({0.0f, 0.05f, -0.22f}, 0.08f, 0.03f, Metal),
                           Box({-0.045f, 0.085f, 0.15f}, {0.016f, 0.03f, 0.05f}, Metal),
                           Box({0.0f, -0.02f, 0.0f}, {0.028f, 0.09f, 0.036f}, Furniture, {-10.0f, 0.0f, 0.0f}),
                           Box({0.0f, -0.005f, 0.2f}, {0.026f, 0.07f, 0.032f}, Furniture)});
}

// An unlit material, so the flame keeps its colour in the dark.
std::shared_ptr<engine::Material> Glow(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name, "Unlit/Color");
    material->SetColor(color);
    return material;
}

// The disc is white and transparent at render time, leaving colour and fading to the trail that
// uses it.
std::shared_ptr<engine::Material> Soft(const std::string& name) {
    auto material = std::make_shared<engine::Material>(name, "Unlit/Particles");
    material->SetMainTexture(engine::Texture::Disc(name, 16, engine::Color::White()));
    material->SetRenderMode(engine::Material::RenderMode::Transparent);
    return material;
}

// Adds a visible part only. It gets no collider, as the projectiles collide through one box on
// their root object.
engine::GameObject& AddShape(engine::Transform& parent, PrimitiveType shape, engine::Vector3 at, engine::Vector3 scale,
                             const std::shared_ptr<engine::Material>& material, engine::Vector3 rotation = {}) {
    engine::GameObject& part = engine::GameObject::Create("Shape", &parent);
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalEulerAngles(rotation);
    part.GetTransform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(shape);
    renderer.SetSharedMaterial(material);
    return part;
}

// The trail narrows to a fifth of its width and fades to nothing at its end: the bolt's goes from
// 0.015 to 0.003, the rocket's from 0.12 to 0.024. The result is returned for the bolt, which
// hands its trail to the projectile's settings.
engine::TrailRenderer& AddTrail(engine::GameObject& root, const std::string& name, float seconds, float width,
                                engine::Color color) {
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.SetTime(seconds);
    trail.SetMinVertexDistance(0.05f);
    trail.SetWidths(width, width * 0.2f);
    trail.SetColors(color, color.WithAlpha(0.0f));
    trail.SetMaterial(Soft(name));
    return trail;
}

// The one bone a launcher's loaded round hangs on, made under the held
// weapon's object when the model is spawned (so it follows the animated
// pose and hides with the weapon) and taken away with the model.
class LoadedRoundBone final : public EquipmentComponent {
public:
    // The position is local to the held weapon's object, not to the model this component sits on.
    explicit LoadedRoundBone(engine::Vector3 at) : m_At(at) {}

    void Initialize(engine::Handle<EquipmentHandler> handler) override {
        EquipmentComponent::Initialize(handler);
        EquipmentHandler* rig = handler.Get();
        // Without a handler or a held object there is nothing to hang the bone on. The warning is
        // logged, both members stay empty and OnDestroy then has nothing to remove.
        engine::GameObject* weapon = rig != nullptr ? rig->GetItemObject() : nullptr;
        if (weapon == nullptr) {
            engine::Log::Warning("Launcher model '{}' has no held weapon to put its round on", GetGameObject().Name());
            return;
        }
        // The parent is the weapon's object, so the bone would outlive this model if OnDestroy did
        // not destroy it.
        engine::GameObject& bone = engine::GameObject::Create("Loaded Round", &weapon->GetTransform());
        bone.SetLayer(Layers::FirstPersonView);
        bone.GetTransform().SetLocalPosition(m_At);
        m_Bone = engine::Handle<engine::GameObject>(&bone);
        m_Bones = {engine::Handle<engine::Transform>(&bone.GetTransform())};
        // Replaces the handler's whole list, so the round's corrector finds exactly one bone. The
        // same list is kept in m_Bones to recognise it later.
        rig->Equipment().BulletBones = m_Bones;
    }

protected:
    void OnDestroy() override {
        // The bone may already have gone with the weapon's object, so the handle is checked before
        // use.
        if (engine::GameObject* bone = m_Bone.Get()) engine::Destroy(*bone);
        // The next model may have put its own bones in already.
        EquipmentHandler* rig = Handler.Get();
        if (rig != nullptr && rig->Equipment().BulletBones == m_Bones) rig->Equipment().BulletBones.clear();
    }

private:
    engine::Vector3 m_At;
    engine::Handle<engine::GameObject> m_Bone;
    // What Initialize wrote into the handler. OnDestroy clears the handler's list only while it
    // still equals this one.
    std::vector<engine::Handle<engine::Transform>> m_Bones;
};

// A round that shows only while it is loaded: gone with the shot, back
// `reloadShown` seconds into the reload.
void ShowLoadedRound(engine::GameObject& root, engine::Vector3 at, engine::TemplateRef round, float reloadShown) {
    // Supplies the one bone; the corrector added next supplies the round that is shown on it.
    root.AddComponent<LoadedRoundBone>(at);
    EquipmentCorrector::CartridgeCorrector& shown = root.AddComponent<EquipmentCorrector>().Cartridges();
    shown.CartridgeChangeMethod = EquipmentCorrector::CartridgeChangeMode::DisableWholeCartridge;
    shown.ChangeCartridgeWhileFiring = true;
    shown.FakeExtraCartridges = true;
    shown.CartridgePrefab = std::move(round);
    // One offset for the one bone. It is zero, so the round's place is set by the bone's position
    // alone.
    shown.BulletOffsets = {engine::Vector3::Zero()};
    // Callers pass a share of the reload time: 1.4 s * 0.75 = 1.05 s for the crossbow, 2.2 s * 0.7
    // = 1.54 s for the rocket launcher.
    shown.CartridgeDelay = reloadShown;
}

// The bolt in the crossbow's groove, its vanes at the string.
engine::TemplateRef LoadedBolt() {
    // Built around the middle of the shaft, unlike the flying bolt, whose origin is its tip. The
    // shaft reaches 0.12 to either side, so on a bone at z 0.15 it runs from 0.03 to 0.27. The
    // last number of each part picks its paint from the list: shaft, tip, vanes.
    return RoundVisual("Loaded Bolt",
                       BuildShapeMesh("Loaded Bolt", {Tube({0.0f, 0.0f, 0.0f}, 0.008f, 0.24f, 0),
                                                      Box({0.0f, 0.0f, 0.125f}, {0.012f, 0.012f, 0.02f}, 1, {0.0f, 0.0f, 45.0f}),
                                                      Box({0.0f, 0.008f, -0.1f}, {0.002f, 0.014f, 0.035f}, 2)}),
                       {Paint("Loaded Bolt Shaft", {0.55f, 0.4f, 0.22f, 1.0f}), Paint("Loaded Bolt Tip", {0.3f, 0.3f, 0.32f, 1.0f}),
                        Paint("Loaded Bolt Vanes", {0.8f, 0.15f, 0.1f, 1.0f})});
}

// The rocket's warhead at the tube's mouth, wider than the tube, as it is
// seen from behind it.
engine::TemplateRef LoadedWarhead() {
    // The sphere is 0.1 across against the tube's 0.07, which keeps its rim in sight past the
    // tube. Its centre lies 0.07 ahead of the bone, so with the bone at 0.48 it sits at 0.55, and
    // its rear reaches back to 0.465, just inside the mouth.
    return RoundVisual("Loaded Warhead",
                       BuildShapeMesh("Loaded Warhead", {{PrimitiveType::Sphere, {0.0f, 0.0f, 0.07f}, {0.1f, 0.1f, 0.17f}, {}, 0},
                                                         Tube({0.0f, 0.0f, -0.01f}, 0.06f, 0.04f, 1)}),
                       {Paint("Loaded Warhead", {0.45f, 0.47f, 0.36f, 1.0f}), Paint("Loaded Warhead Band", {0.75f, 0.6f, 0.2f, 1.0f})});
}

// The shared firearm content: tuning, override clips, recoil and motion.
void DressFirearm(engine::GameObject& root, LauncherWeapon& launcher, const GunSpec& spec, const GunSoundClips& clips,
                  const AnimationOverrideClips& overrides, float weight) {
    root.SetLayer(Layers::FirstPersonView);
    ConfigureFirearm(launcher, spec, clips);
    // The index -1 matches no holster gun, so RecoilPattern gives an empty list and the view does
    // not climb. The kick of each shot still comes from the spec.
    AddFirearmHandling(root, spec, -1, weight);
    root.AddComponent<EquipmentAnimation>(overrides);
}

}  // namespace

// The spec is built at the first call and lives until the program ends, so the reference may be
// kept. Fields not set here keep the defaults of GunSpec.
const GunSpec& CrossbowSpec() {
    static const GunSpec spec = [] {
        GunSpec crossbow;
        crossbow.Name = ItemNames::Crossbow;
        crossbow.AmmoItem = ItemNames::Bolt;
        crossbow.MagazineSize = 1;
        crossbow.FireDuration = 0.6f;
        // Cocked and loaded in one go.
        crossbow.Reload.ReloadType = Weapon::ReloadMethod::Once;
        // Also times the reload sounds and the moment the next bolt appears, since both are worked
        // out as shares of it.
        crossbow.Reload.ReloadDuration = 1.4f;
        crossbow.EquipTime = 0.6f;
        crossbow.UnequipTime = 0.4f;
        // Under the limit of 3 in ConfigureRecoil, so a shot kicks the view but does not shake it.
        crossbow.CameraKick = 1.0f;
        crossbow.ModelKick = 0.03f;
        // A short thwack rather than a bang.
        crossbow.FireTone = 180.0f;
        crossbow.FireLength = 0.16f;
        return crossbow;
    }();
    return spec;
}

// Built once like the crossbow's spec, with the same rule for fields left out.
const GunSpec& RocketLauncherSpec() {
    static const GunSpec spec = [] {
        GunSpec launcher;
        launcher.Name = ItemNames::RocketLauncher;
        launcher.AmmoItem = ItemNames::Rocket;
        launcher.MagazineSize = 1;
        launcher.FireDuration = 1.0f;
        launcher.Reload.ReloadType = Weapon::ReloadMethod::Once;
        launcher.Reload.ReloadDuration = 2.2f;
        launcher.EquipTime = 0.9f;
        launcher.UnequipTime = 0.6f;
        // Over the limit of 3 in ConfigureRecoil, which adds the shake to each shot.
        launcher.CameraKick = 4.0f;
        launcher.ModelKick = 0.08f;
        launcher.FireTone = 55.0f;
        // MakeGunSounds makes the tail three times as long as the shot, so this one rings for 2.1
        // s where the crossbow's lasts 0.48 s.
        launcher.FireLength = 0.7f;
        return launcher;
    }();
    return spec;
}

// The paints, the twang and the template are static locals, made at the first call and shared by
// all bolts. That is also why the template's function can use them without capturing them.
engine::TemplateRef CrossbowBolt() {
    static const auto wood = Paint("Bolt Shaft", {0.55f, 0.4f, 0.22f, 1.0f});
    static const auto steel = Paint("Bolt Tip", {0.3f, 0.3f, 0.32f, 1.0f});
    static const auto vanes = Paint("Bolt Vanes", {0.8f, 0.15f, 0.1f, 1.0f});
    // A plucked string, low and dying away, for the stuck bolt's quiver.
    static const auto twang = engine::AudioClipSynth::Tone("Bolt Twang", 140.0f, 0.5f, 0.45f,
                                                           engine::AudioClipSynth::Waveform::Sine, 110.0f);
    static const engine::TemplateRef bolt = std::make_shared<engine::Template>("Crossbow Bolt", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody>().SetMass(0.08f);
        // The tip is the object's origin: the shaft trails behind it, so most
        // of it stays out of what it sticks in.
        auto& collider = root.AddComponent<engine::BoxCollider>();
        // With its centre at -0.21 the box runs from z -0.42 to 0, so its front face lies exactly
        // at the tip. Change size and centre together to keep it there.
        collider.SetSize({0.03f, 0.03f, 0.42f});
        collider.SetCenter({0.0f, 0.0f, -0.21f});
        // The shapes hang on a child that is handed to the projectile as its Model, while the
        // body, collider and sound stay on the root.
        engine::GameObject& model = engine::GameObject::Create("Model", &root.GetTransform());
        AddShape(model.GetTransform(), PrimitiveType::Cylinder, {0.0f, 0.0f, -0.2f}, {0.012f, 0.19f, 0.012f}, wood, AlongZ);
        AddShape(model.GetTransform(), PrimitiveType::Cube, {0.0f, 0.0f, -0.01f}, {0.016f, 0.016f, 0.03f}, steel,
                 {0.0f, 0.0f, 45.0f});
        // Two thin plates at right angles make a cross when seen from behind.
        AddShape(model.GetTransform(), PrimitiveType::Cube, {0.0f, 0.0f, -0.36f}, {0.04f, 0.002f, 0.05f}, vanes);
        AddShape(model.GetTransform(), PrimitiveType::Cube, {0.0f, 0.0f, -0.36f}, {0.002f, 0.04f, 0.05f}, vanes);

        auto& audio = root.AddComponent<engine::AudioSource>();
        // The source is there for the twang, so it must stay silent when the bolt is spawned.
        audio.SetPlayOnAwake(false);
        audio.SetSpatialBlend(1.0f);
        audio.SetDistances(1.0f, 20.0f);

        ItemPickup::Settings pickup;
        // The same item that CrossbowSpec names as its ammunition, so a bolt picked up again can
        // be loaded again.
        pickup.Item = ItemNames::Bolt;
        pickup.TargetContainers = ItemContainerFlags::AmmoPouch;
        InteractiveObject::Settings interaction;
        interaction.InteractionText = PickupInteractionText;
        auto& taken = root.AddComponent<ItemPickup>(std::move(interaction), std::move(pickup));

        // The settings hold handles to the trail, sound, pickup and model, so those have to exist
        // first and the projectile is added last.
        ShaftedProjectile::Settings settings;
        settings.Mask = GunRayMask();
        settings.Trail = engine::Handle<engine::TrailRenderer>(
            &AddTrail(root, "Bolt Trail", 0.2f, 0.015f, {1.0f, 1.0f, 1.0f, 0.5f}));
        settings.AllowSticking = true;
        settings.ImpactForce = 10.0f;
        // Must agree with the twang's pivot at z -0.12 below: the tip goes in 0.12 deep, so the
        // point that far behind it lies at the surface, and the bolt bends there.
        settings.PenetrationOffset = 0.12f;
        settings.RandomRotation = {4.0f, 4.0f};
        settings.PlayTwangAnimation = true;
        // It quivers about the point where it went in.
        settings.Twang.MovementPivot = {0.0f, 0.0f, -0.12f};
        settings.Twang.Duration = 0.8f;
        settings.Twang.Range = 5.0f;
        settings.Twang.Audio = SoundPlayer({twang});
        settings.Twang.Audio.SetVolumeRange({0.5f, 0.6f});
        settings.AudioSource = engine::Handle<engine::AudioSource>(&audio);
        settings.Pickup = engine::Handle<ItemPickup>(&taken);
        settings.Model = engine::Handle<engine::GameObject>(&model);
        settings.Flight.Lifetime = ShotLifetime;
        root.AddComponent<ShaftedProjectile>(std::move(settings));
    });
    return bolt;
}

// The blast, fire, paints and motor noise are static locals too, made once and shared by all
// rockets.
engine::TemplateRef LaunchedRocket() {
    static const engine::TemplateRef blast = ExplosionEffect("Rocket Blast", [] {
        Explosion::Settings settings;
        settings.Damage = 150.0f;
        settings.Radius = 6.0f;
        return settings;
    }());
    static const engine::TemplateRef fire = LingeringFireEffect("Rocket Fire");
    static const auto body = Paint("Rocket Body", {0.32f, 0.36f, 0.2f, 1.0f});
    static const auto head = Paint("Rocket Warhead", {0.25f, 0.25f, 0.27f, 1.0f});
    static const auto flame = Glow("Rocket Flame", {1.0f, 0.65f, 0.2f, 1.0f});
    // A fixed seed, so the noise comes out the same in each run. It is one second long and looped
    // below for as long as the rocket flies.
    static const auto hiss = engine::AudioClipSynth::Noise("Rocket Motor", 1.0f, 0.35f, 7601);
    static const engine::TemplateRef rocket = std::make_shared<engine::Template>("Launched Rocket", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody>().SetMass(2.5f);
        // As long as a physics step's flight, so it cannot slip through a thin post between two steps.
        auto& collider = root.AddComponent<engine::BoxCollider>();
        // Centred at -0.2, the box runs from z -0.55 to 0.15, just past the nose of the warhead at
        // 0.13, so the box meets a surface before the shapes do.
        collider.SetSize({0.1f, 0.1f, 0.7f});
        collider.SetCenter({0.0f, 0.0f, -0.2f});
        engine::Transform& at = root.GetTransform();
        AddShape(at, PrimitiveType::Cylinder, {0.0f, 0.0f, -0.15f}, {0.07f, 0.22f, 0.07f}, body, AlongZ);
        AddShape(at, PrimitiveType::Sphere, {0.0f, 0.0f, 0.07f}, {0.07f, 0.07f, 0.12f}, head);
        // Crossed plates again, as on the bolt, here as the tail fins.
        AddShape(at, PrimitiveType::Cube, {0.0f, 0.0f, -0.34f}, {0.16f, 0.005f, 0.08f}, head);
        AddShape(at, PrimitiveType::Cube, {0.0f, 0.0f, -0.34f}, {0.005f, 0.16f, 0.08f}, head);

        // The motor's flame and glow, put out when it strikes.
        engine::GameObject& motor = engine::GameObject::Create("Motor", &at);
        // The flame and the light both belong to this child, so disabling the one object puts them
        // out together.
        motor.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.42f});
        AddShape(motor.GetTransform(), PrimitiveType::Sphere, engine::Vector3::Zero(), {0.06f, 0.06f, 0.14f}, flame);
        auto& glow = motor.AddComponent<engine::Light>(engine::LightType::Point);
        glow.SetColor({1.0f, 0.6f, 0.25f, 1.0f});
        glow.SetIntensity(2.0f);
        glow.SetRange(4.0f);
        // The smoke and the sound sit on the root, outside the Motor object, so disabling that
        // does not reach them.
        AddTrail(root, "Rocket Smoke", 0.6f, 0.12f, {0.75f, 0.75f, 0.75f, 0.6f});
        auto& audio = root.AddComponent<engine::AudioSource>();
        audio.SetClip(hiss);
        audio.SetLoop(true);
        audio.SetSpatialBlend(1.0f);
        audio.SetDistances(2.0f, 40.0f);
        audio.SetVolume(0.6f);

        Explosive::Settings settings;
        settings.DetonateOnImpact = true;
        settings.DetonationDelay = 0.0f;
        settings.ObjectToDisable = engine::Handle<engine::GameObject>(&motor);
        settings.Flight.Lifetime = ShotLifetime;
        // Both calls work on fields of the settings, so they must run before the settings are
        // moved into the component.
        CarryInactive(root, "Blast", blast, settings.Explosion);
        CarryInactive(root, "Fire", fire, settings.LingeringFire);
        root.AddComponent<Explosive>(std::move(settings));
    });
    return rocket;
}

FPItem CrossbowFPItem(const engine::AnimatorControllerRef& armsController) {
    const GunSpec& spec = CrossbowSpec();
    const auto overrides = GunOverrides(armsController, spec);
    // Index 8 follows the holster's 0 to 7, which gives the crossbow noise seeds from 180 and a
    // shell pitch of 3800, apart from those of the other guns.
    const GunSoundClips clips = MakeGunSounds(spec, 8);
    FPItem item;
    item.m_Name = spec.Name;
    // The spec, clips and overrides are captured by value and reused at each spawn, so equipping
    // makes no new sounds.
    item.m_FPItemData = std::make_shared<engine::Template>("FP Crossbow", [spec, clips, overrides](engine::GameObject& root) {
        auto& crossbow = root.AddComponent<LauncherWeapon>();
        DressFirearm(root, crossbow, spec, clips, overrides, 1.2f);
        crossbow.Launcher().ProjectileSpread = 0.6f;
        LauncherWeapon::ProjectileSettings& shot = crossbow.Projectiles();
        // The same shared template at each call, so a respawned crossbow fires the same kind of
        // bolt without building its materials again.
        shot.Prefab = CrossbowBolt();
        shot.LaunchSpeed = BoltSpeed;
        shot.SpawnOffset = {0.0f, -0.05f, 0.45f};
        // The string lets go at once; a bow would hold longer.
        shot.SpawnDelay = 0.05f;
        // The next bolt is laid in as the cocking ends.
        ShowLoadedRound(root, {0.0f, 0.045f, 0.15f}, LoadedBolt(), spec.Reload.ReloadDuration * 0.75f);
    });
    // A single skin, its paints in the order of the mesh parts: body, metal, furniture. The string
    // is a Furniture part and so shares its paint with the grip.
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        CrossbowMesh(),
        {Paint("Crossbow Stock", {0.45f, 0.3f, 0.16f, 1.0f}), Paint("Crossbow Steel", {0.35f, 0.36f, 0.38f, 1.0f}),
         Paint("Crossbow String", {0.15f, 0.13f, 0.1f, 1.0f})}}};
    return item;
}

FPItem RocketLauncherFPItem(const engine::AnimatorControllerRef& armsController) {
    const GunSpec& spec = RocketLauncherSpec();
    const auto overrides = GunOverrides(armsController, spec);
    // Index 9, the next after the crossbow's, for noise seeds from 190.
    const GunSoundClips clips = MakeGunSounds(spec, 9);
    // Made with the look of holster gun 3, but from the launcher's own spec. Only the muzzle flash
    // of the set is used.
    const GunEffectTemplates looks = MakeGunEffects(spec, 3);
    FPItem item;
    item.m_Name = spec.Name;
    item.m_FPItemData = std::make_shared<engine::Template>(
        "FP Rocket Launcher", [spec, clips, overrides, looks](engine::GameObject& root) {
            auto& launcher = root.AddComponent<LauncherWeapon>();
            // The same weight as holster gun 7. Its soft spring comes to about 0.033, against 0.05
            // for the crossbow at 1.2.
            DressFirearm(root, launcher, spec, clips, overrides, 1.8f);
            launcher.Launcher().ProjectileSpread = 0.8f;
            LauncherWeapon::ProjectileSettings& shot = launcher.Projectiles();
            shot.Prefab = LaunchedRocket();
            shot.LaunchSpeed = RocketSpeed;
            // Clear of the player's own body, in front of the tube's mouth.
            shot.SpawnOffset = {0.0f, -0.05f, 0.9f};
            // The warhead is hidden with the shot, and the rocket leaves 0.15 s later.
            shot.SpawnDelay = 0.15f;
            ShowLoadedRound(root, {0.0f, 0.05f, 0.48f}, LoadedWarhead(), spec.Reload.ReloadDuration * 0.7f);
            // The flash and its light at the tube's front end; a rocket leaves no casing.
            auto& effects = root.AddComponent<GunVisualEffects>();
            GunVisualEffects::VisualEffectsSettings& flash = effects.ParticleEffects();
            flash.MuzzleFlashPrefab = looks.MuzzleFlash;
            // Relative to the rig's muzzle point, as in ConfigureEffects: (0, 0.05, 0.5) less (0,
            // 0.035, 0.3) leaves (0, 0.015, 0.2).
            flash.MuzzleFlashOffset = engine::Vector3{0.0f, 0.05f, 0.5f} - RigMuzzle;
            flash.MuzzleFlashRandomScale = {1.1f, 1.4f};
            flash.MuzzleFlashRandomRot = {0.0f, 0.0f, 45.0f};
            // Copied from the flash, so it has to follow the line that sets that offset.
            flash.LightOffset = flash.MuzzleFlashOffset;
        });
    // One skin again, with paints for the tube, the metal and the two grips, in the order of the
    // part numbers.
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        RocketLauncherMesh(),
        {Paint("Rocket Launcher Tube", {0.3f, 0.34f, 0.2f, 1.0f}), Paint("Rocket Launcher Metal", {0.2f, 0.2f, 0.22f, 1.0f}),
         Paint("Rocket Launcher Grip", {0.12f, 0.12f, 0.12f, 1.0f})}}};
    return item;
}

}  // namespace Kestrel::Content
