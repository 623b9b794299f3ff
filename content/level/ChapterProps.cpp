/*
 * Builds the props of a chapter in code: each public Add function takes a point on the floor,
 * creates game objects there with colliders, a navigation obstacle, meshes and, where needed,
 * sounds, then ties a gameplay component to those parts through handles. The helpers in the
 * unnamed namespace make the materials, pickup templates and hidden children that these functions
 * put together. Templates, sounds and most paints sit in function statics, so the first call
 * builds them and later props reuse them. Order matters where one step fills what a later one
 * reads, as with the crate's fragments and the size of the supply batch.
 */
#include "content/level/ChapterProps.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/effects/Explosives.h"
#include "content/items/ItemNames.h"
#include "content/items/ItemWorldObjects.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "level/DebrisFader.h"
#include "level/DestructibleObject.h"
#include "level/ExplosiveBarrel.h"
#include "level/ItemSpawner.h"
#include "level/TrainDoorDetector.h"
#include "level/TrainEnvironmentAudioManager.h"
#include "level/Trigger3D.h"
#include "level/WaterBarrel.h"

namespace Kestrel::Content {
namespace {

using engine::Vector3;
using MaterialRef = std::shared_ptr<engine::Material>;
namespace Synth = engine::AudioClipSynth;

constexpr float kCrateSize = 0.9f;
// Y stays zero and is not read: the chest's height is kSupplyBoxHeight, and the code below takes
// only x and z from here. Passed whole as a box size, this vector would give a flat box.
constexpr Vector3 kSupplyBoxSize{1.0f, 0.0f, 0.65f};
constexpr float kSupplyBoxHeight = 0.75f;

// Makes a new material on every call, so two calls with the same name share nothing. Props that
// share a paint keep the result in a function static.
MaterialRef Paint(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

// Gives an object its looks only. A caller that wants it solid adds the collider itself, often on
// an unscaled parent.
engine::MeshRenderer& AddMesh(engine::GameObject& object, engine::PrimitiveType shape, const MaterialRef& material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(shape);
    renderer.SetSharedMaterial(material);
    return renderer;
}

// The recipe captures the two names as bare pointers, not as copies of their text, so both strings
// must live as long as the template. The count is copied.
engine::TemplateRef PickupTemplate(const char* item, const char* category, int count) {
    return std::make_shared<engine::Template>(std::string(item) + " Pickup", [=](engine::GameObject& root) {
        BuildPickup(root, item, category, count);
    });
}

// Built on the first call and kept for the rest of the program, so a crate's loot and the supply
// batch refer to the same template. The reference returned stays valid because it names a static.
const engine::TemplateRef& AmmoPickup() {
    static const engine::TemplateRef ammo = PickupTemplate(ItemNames::PistolAmmo, ItemNames::Ammo, 15);
    return ammo;
}

const engine::TemplateRef& MedkitPickup() {
    static const engine::TemplateRef medkit = PickupTemplate(ItemNames::Medkit, ItemNames::Heals, 1);
    return medkit;
}

// The belt's items, as a crate or the supply box drops them.
const engine::TemplateRef& GrenadePickup(int count) {
    // Only two stack sizes exist: a count of 2 or more gives the pair, so asking for 3 still
    // yields 2, and anything below 2 gives a single grenade.
    static const engine::TemplateRef one = PickupTemplate(ItemNames::Grenade, ItemNames::Throwables, 1);
    static const engine::TemplateRef pair = PickupTemplate(ItemNames::Grenade, ItemNames::Throwables, 2);
    return count > 1 ? pair : one;
}

const engine::TemplateRef& MachetePickup() {
    static const engine::TemplateRef machete = PickupTemplate(ItemNames::Machete, ItemNames::Melee, 1);
    return machete;
}

const engine::TemplateRef& FlashlightPickup() {
    static const engine::TemplateRef flashlight = PickupTemplate(ItemNames::Flashlight, ItemNames::Tools, 1);
    return flashlight;
}

const engine::TemplateRef& CompassPickup() {
    static const engine::TemplateRef compass = PickupTemplate(ItemNames::Compass, ItemNames::Tools, 1);
    return compass;
}

// Built from another template's tree on a child, switched off until the barrel goes off.
engine::GameObject& CarryInactive(engine::GameObject& root, const char* name, const engine::TemplateRef& tree,
                                  Vector3 localPosition) {
    // The recipe runs at once on the new child, so each barrel carries its own tree and nothing
    // has to be built when it goes off. As a child it follows the barrel, and localPosition is
    // measured from the barrel's centre. The template must not be null, since it is used
    // unchecked.
    engine::GameObject& child = engine::GameObject::Create(name, &root.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    tree->GetRecipe()(child);
    child.SetActive(false);
    return child;
}

// The broken crate: eight loose boards under a fader, kept inactive inside the crate until it breaks.
engine::GameObject& AddBrokenCrate(engine::GameObject& crate, DestructibleObject& destructible,
                                   const MaterialRef& wood) {
    engine::GameObject& broken = engine::GameObject::Create("CrateBroken", &crate.GetTransform());
    // A separate material in the wood's colour, made anew for each crate. The wood itself is
    // shared by all crates, so making that one transparent would change the whole ones too.
    auto fade = Paint("Crate Debris", wood->GetColor());
    fade->SetRenderMode(engine::Material::RenderMode::Transparent);
    auto& fader = broken.AddComponent<DebrisFader>(fade);
    fader.m_FadeDuration = 6.0f;
    // A quarter of the crate's edge, 0.225 m, which puts each board in the middle of one octant of
    // the crate. The three low bits of i choose the side on X, Y and Z: i = 5 is binary 101, so
    // its board sits at (0.225, -0.225, 0.225).
    const float half = kCrateSize * 0.25f;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& piece = engine::GameObject::Create("Board", &broken.GetTransform());
        piece.GetTransform().SetLocalPosition({(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half});
        piece.GetTransform().SetLocalScale({kCrateSize * 0.45f, kCrateSize * 0.12f, kCrateSize * 0.45f});
        piece.AddComponent<engine::BoxCollider>();
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.SetMass(0.5f);
        AddMesh(piece, engine::PrimitiveType::Cube, wood);
        // Each board is listed with the crate's own component, which therefore has to exist before
        // this function is called. A board added without an entry here would be unknown to it.
        DestructibleObject::DebrisFragment fragment;
        fragment.m_Piece = engine::Handle<engine::Rigidbody>(&body);
        fragment.m_DefaultForceMin = {-1.0f, 1.0f, -1.0f};
        fragment.m_DefaultForceMax = {1.0f, 2.5f, 1.0f};
        destructible.m_DebrisFragments.push_back(fragment);
    }
    broken.SetActive(false);
    return broken;
}

engine::TemplateRef WaterJet() {
    // Runs once, on the first call. The recipe captures the material by value, so the template
    // keeps it alive and all jets draw with the same one.
    static const engine::TemplateRef jet = [] {
        auto material = std::make_shared<engine::Material>("Water Jet", "Unlit/Particles");
        material->SetMainTexture(engine::Texture::Disc("Water Drop", 16, engine::Color::White()));
        material->SetRenderMode(engine::Material::RenderMode::Transparent);
        return std::make_shared<engine::Template>("WaterJet", [material](engine::GameObject& root) {
            auto& particles = root.AddComponent<engine::ParticleSystem>();
            particles.SetLooping(true);
            // With a lifetime of 0.6 s, 40 drops a second means about 24 in the air at a time for
            // each jet.
            particles.SetEmissionRate(40.0f);
            particles.SetStartLifetime(0.6f);
            particles.SetStartSpeed(1.5f);
            particles.SetStartSize(0.05f);
            particles.SetStartColor({0.5f, 0.7f, 1.0f, 0.8f});
            particles.SetGravityModifier(1.0f);
            particles.SetShape(engine::ParticleSystem::Shape::Cone);
            particles.SetShapeAngle(6.0f);
            // In world space the drops already in the air keep to their own path when the barrel
            // rolls or is knocked over; only new ones start from the moved hole.
            particles.SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
            particles.SetMaterial(material);
        });
    }();
    return jet;
}

engine::AnimatorControllerRef DoorController() {
    // The two clips mirror each other: opening moves local Z from 0 to 1.1, closing from 1.1 back
    // to 0. The travel equals the 1.1 m width of the door leaf in AddTrain, so an open door clears
    // its place exactly; change the two together.
    auto open = std::make_shared<engine::AnimationClip>("Train Door Open", 0.6f, false);
    open->SetCurve("", engine::TransformChannel::PositionZ, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.1f));
    auto close = std::make_shared<engine::AnimationClip>("Train Door Close", 0.6f, false);
    close->SetCurve("", engine::TransformChannel::PositionZ, engine::AnimationCurve::EaseInOut(0.0f, 1.1f, 0.6f, 0.0f));
    auto controller = std::make_shared<engine::AnimatorController>("Train Door");
    controller->AddTrigger(TrainDoorDetector::OpenTrigger);
    controller->AddTrigger(TrainDoorDetector::CloseTrigger);
    controller->AddState("Closed", close);
    controller->AddState("Open", open);
    // The trigger names come from TrainDoorDetector, so the detector and this graph cannot drift
    // apart. Opening is accepted only from Closed and closing only from Open.
    controller->AddTransition("Closed", "Open").When(TrainDoorDetector::OpenTrigger, engine::AnimatorConditionMode::If);
    controller->AddTransition("Open", "Closed").When(TrainDoorDetector::CloseTrigger, engine::AnimatorConditionMode::If);
    return controller;
}

}  // namespace

// The two lists run side by side, so the third weight, 15, belongs to the pair of grenades. A new
// item needs its weight at the same place, and the others lowered to match, as the six now add up
// to 100.
ItemPickupRandomList CrateLoot() {
    // Weights in percent. Ammunition and medkits keep a fight going; the
    // belt's items are the finds.
    return ItemPickupRandomList(
        {AmmoPickup(), MedkitPickup(), GrenadePickup(2), MachetePickup(), FlashlightPickup(), CompassPickup()},
        {40, 20, 15, 10, 10, 5});
}

// AddItemSpawner takes its batch size from the length of this list, now 3, so an added entry is
// asked for without a change there.
std::vector<ItemSpawner::ItemToSpawn> SupplyBatch() {
    // One of each: a batch never holds more pickups than the list has
    // entries, so an entry of two would crowd out the ones after it.
    return {{AmmoPickup(), 1}, {MedkitPickup(), 1}, {GrenadePickup(1), 1}};
}

engine::GameObject& AddCrate(Vector3 position, float yaw) {
    static const MaterialRef wood = Paint("Crate Wood", {0.55f, 0.38f, 0.2f, 1.0f});
    engine::GameObject& crate = engine::GameObject::Create(CrateName);
    // The position given is on the floor while the crate's origin is its centre, hence the lift by
    // half its size: a crate placed at y = 0 has its origin at 0.45.
    crate.GetTransform().SetPosition(position + Vector3::Up() * (kCrateSize * 0.5f));
    crate.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    crate.AddComponent<engine::BoxCollider>().SetSize(Vector3::One() * kCrateSize);
    crate.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle).SetBox(Vector3::One() * kCrateSize);
    // The scale goes on this child and not on the crate, because the broken version hangs under
    // the crate too. On a scaled crate its boards, already laid out in metres, would shrink by
    // another 0.9.
    engine::GameObject& model = engine::GameObject::Create("Model", &crate.GetTransform());
    model.GetTransform().SetLocalScale(Vector3::One() * kCrateSize);
    AddMesh(model, engine::PrimitiveType::Cube, wood);

    auto& destructible = crate.AddComponent<DestructibleObject>();
    destructible.m_InitialHealth = 60.0f;
    destructible.m_AllPossibleLoot = CrateLoot();
    destructible.m_LootGiveAmount = 1;
    destructible.m_LootSpawnOffset = {0.0f, 0.1f, 0.0f};
    destructible.m_ApplyDefaultDebrisForce = false;
    destructible.m_CustomDebrisForceMult = 1.0f;
    // The helper does two jobs in this line: it fills the component's fragment list and returns
    // the inactive tree that is to take the crate's place.
    destructible.m_DestroyedVersion = engine::Handle<engine::GameObject>(&AddBrokenCrate(crate, destructible, wood));
    return crate;
}

engine::GameObject& AddWaterBarrel(Vector3 position) {
    static const MaterialRef steel = Paint("Barrel Blue", {0.15f, 0.3f, 0.65f, 1.0f});
    static const engine::AudioClipRef running = Synth::Noise("Water Running", 2.0f, 0.25f, 4242);
    engine::GameObject& barrel = engine::GameObject::Create(BarrelName);
    // Half of the 1.2 m height, so the barrel starts resting on the floor and does not drop or get
    // pushed out of it when physics begins.
    barrel.GetTransform().SetPosition(position + Vector3::Up() * 0.6f);
    // A box, not a capsule: a barrel stands on its flat bottom.
    barrel.AddComponent<engine::BoxCollider>().SetSize({0.7f, 1.2f, 0.7f});
    auto& body = barrel.AddComponent<engine::Rigidbody>();
    body.SetMass(60.0f);
    barrel.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle).SetBox({0.7f, 1.2f, 0.7f});
    engine::GameObject& model = engine::GameObject::Create("Model", &barrel.GetTransform());
    // The Y scale is half the collider's height, as the cylinder primitive is two units tall: 0.6
    // gives 1.2 m. A full 1.2 here would make the model twice as tall as its box.
    model.GetTransform().SetLocalScale({0.7f, 0.6f, 0.7f});
    AddMesh(model, engine::PrimitiveType::Cylinder, steel);
    auto& audio = barrel.AddComponent<engine::AudioSource>();
    // Silent at the start. WaterBarrel holds the source by handle, and the clip loops so the sound
    // can last longer than one pass.
    audio.SetPlayOnAwake(false);
    audio.SetLoop(true);
    audio.SetSpatialBlend(1.0f);
    audio.SetClip(running);

    auto& water = barrel.AddComponent<WaterBarrel>();
    water.m_AudioSource = engine::Handle<engine::AudioSource>(&audio);
    water.m_Rigidbody = engine::Handle<engine::Rigidbody>(&body);
    water.m_WaterFX = WaterJet();
    return barrel;
}

engine::GameObject& AddFuelBarrel(Vector3 position) {
    static const MaterialRef red = Paint("Fuel Barrel Red", {0.75f, 0.1f, 0.06f, 1.0f});
    static const MaterialRef band = Paint("Fuel Barrel Band", {0.95f, 0.8f, 0.1f, 1.0f});
    // Bigger than a grenade's: it holds litres of fuel. Its radius keeps
    // the player, 10 m away at the start, out of its reach.
    static const engine::TemplateRef blast = ExplosionEffect("Fuel Barrel Blast", [] {
        Explosion::Settings settings;
        settings.Damage = 150.0f;
        settings.Radius = 6.0f;
        settings.Force = 140.0f;
        settings.Scale = 1.5f;
        return settings;
    }());
    static const engine::TemplateRef fire = LingeringFireEffect("Fuel Barrel Fire", [] {
        // 25 a second over 6 s comes to 150, as much as the blast deals in one go.
        LingeringFire::Settings settings;
        settings.DamagePerSecond = 25.0f;
        settings.LingeringTime = 6.0f;
        return settings;
    }());
    constexpr Vector3 size{0.7f, 1.2f, 0.7f};
    engine::GameObject& barrel = engine::GameObject::Create(FuelBarrelName);
    barrel.GetTransform().SetPosition(position + Vector3::Up() * (size.y * 0.5f));
    // Unlike the water barrel, this one gets no rigidbody, so it stays where it is placed and does
    // not roll when pushed.
    barrel.AddComponent<engine::BoxCollider>().SetSize(size);
    barrel.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle).SetBox(size);
    engine::GameObject& model = engine::GameObject::Create("Model", &barrel.GetTransform());
    model.GetTransform().SetLocalScale({size.x, size.y * 0.5f, size.z});
    AddMesh(model, engine::PrimitiveType::Cylinder, red);
    // Two yellow hoops tell it from the blue water barrels at a glance.
    for (const float y : {-0.3f, 0.3f}) {
        // The hoops lie 0.3 m either side of the centre, so 0.3 and 0.9 m above the floor. They
        // are 0.03 wider than the barrel and stand out by 0.015 all round; at equal width they
        // would flicker against the red or vanish in it.
        engine::GameObject& hoop = engine::GameObject::Create("Band", &barrel.GetTransform());
        hoop.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        hoop.GetTransform().SetLocalScale({size.x + 0.03f, 0.04f, size.z + 0.03f});
        AddMesh(hoop, engine::PrimitiveType::Cylinder, band);
    }

    auto& fuel = barrel.AddComponent<ExplosiveBarrel>();
    fuel.m_InitialHealth = 50.0f;
    // Both effects start hidden, so they do nothing until something switches them on through these
    // handles. The fire's offset is 0.55 down from a centre at 0.6, which leaves it 0.05 above the
    // floor.
    fuel.m_Explosion = engine::Handle<engine::GameObject>(&CarryInactive(barrel, "Blast", blast, Vector3::Zero()));
    // On the barrel's bottom, so the fire's ground ray starts just above the floor.
    fuel.m_LingeringFire = engine::Handle<engine::GameObject>(
        &CarryInactive(barrel, "Fire", fire, Vector3::Down() * (size.y * 0.5f - 0.05f)));
    return barrel;
}

engine::GameObject& AddItemSpawner(Vector3 position, Vector3 playerSpot) {
    static const MaterialRef wood = Paint("Supply Box Wood", {0.42f, 0.3f, 0.16f, 1.0f});
    static const MaterialRef trim = Paint("Supply Box Trim", {0.2f, 0.45f, 0.25f, 1.0f});
    // The box the batch lands in: a chest with a low rim round its top, so
    // what falls on it stays there, in reach of a player who does not walk.
    engine::GameObject& box = engine::GameObject::Create(SupplyBoxName);
    box.GetTransform().SetPosition(position);
    // Each part has an unscaled object for the collider, sized in metres, and a scaled child for
    // the mesh. The lambda holds the box by reference and must not outlive this function.
    auto block = [&box](const char* name, Vector3 center, Vector3 size, const MaterialRef& paint) {
        engine::GameObject& part = engine::GameObject::Create(name, &box.GetTransform());
        part.GetTransform().SetLocalPosition(center);
        part.AddComponent<engine::BoxCollider>().SetSize(size);
        engine::GameObject& look = engine::GameObject::Create("Model", &part.GetTransform());
        look.GetTransform().SetLocalScale(size);
        AddMesh(look, engine::PrimitiveType::Cube, paint);
    };
    block("Chest", {0.0f, kSupplyBoxHeight * 0.5f, 0.0f}, {kSupplyBoxSize.x, kSupplyBoxHeight, kSupplyBoxSize.z}, wood);
    constexpr float rim = 0.12f, thick = 0.04f;
    // The rim stands on the chest: its centre is at 0.75 + 0.06 = 0.81 and its top at 0.87. The
    // sides are moved in by half their thickness, so their outer faces are flush with the chest;
    // along Z that is (0.65 - 0.04) / 2 = 0.305.
    const float rimY = kSupplyBoxHeight + rim * 0.5f;
    block("Rim", {0.0f, rimY, (kSupplyBoxSize.z - thick) * 0.5f}, {kSupplyBoxSize.x, rim, thick}, trim);
    block("Rim", {0.0f, rimY, -(kSupplyBoxSize.z - thick) * 0.5f}, {kSupplyBoxSize.x, rim, thick}, trim);
    block("Rim", {(kSupplyBoxSize.x - thick) * 0.5f, rimY, 0.0f}, {thick, rim, kSupplyBoxSize.z}, trim);
    block("Rim", {-(kSupplyBoxSize.x - thick) * 0.5f, rimY, 0.0f}, {thick, rim, kSupplyBoxSize.z}, trim);
    box.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle)
        .SetBox({kSupplyBoxSize.x, kSupplyBoxHeight, kSupplyBoxSize.z}, {0.0f, kSupplyBoxHeight * 0.5f, 0.0f});

    engine::GameObject& spawner = engine::GameObject::Create(ItemSpawnerName);
    // A separate object, not a child of the box. It sits 1.1 m up, so its 0.2 m high volume spans
    // 1.0 to 1.2, clear of the rim's top at 0.87, and the pickups drop in from above.
    spawner.GetTransform().SetPosition(position + Vector3::Up() * (kSupplyBoxHeight + 0.35f));
    // The volume is 0.65 by 0.35, while the space inside the rim is 0.92 by 0.57. That leaves
    // 0.135 m at each end along X and 0.11 along Z for a pickup that appears right at its edge.
    auto& volume = spawner.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    // Inside the rim, less the half size of the largest pickup.
    volume.SetSize({kSupplyBoxSize.x - 0.35f, 0.2f, kSupplyBoxSize.z - 0.3f});
    spawner.SetLayer(Layers::Trigger);
    auto& audio = spawner.AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    auto& items = spawner.AddComponent<ItemSpawner>();
    // Together with the 30 s delay this makes the box refill again and again; as a one-time
    // spawner it would serve a single batch.
    items.OneTimeSpawn = false;
    items.m_SpawnType = ItemSpawner::SpawnType::InOrder;
    items.m_ItemsToSpawn = SupplyBatch();
    items.m_RandomRotation = {0.0f, 180.0f, 0.0f};
    items.m_CanSpawnDelay = 30.0f;
    items.m_StartSpawnAudio.SetClips({Synth::Tone("Supply Start", 660.0f, 0.25f, 0.4f)});
    items.m_EndSpawnAudio.SetClips({Synth::Tone("Supply End", 880.0f, 0.25f, 0.4f)});

    // The player stands in the supply zone from the start and never leaves
    // it: asked on every step inside, the spawner's own wait paces the batches.
    engine::GameObject& trigger = engine::GameObject::Create(SpawnerTriggerName);
    trigger.SetLayer(Layers::Trigger);
    // Raised by 1 m, the 2 m high zone reaches from the player's floor to 2 m and 1.5 m to each
    // side. Only the player's layer sets it off, so pickups and barrels inside it do not count.
    trigger.GetTransform().SetPosition(playerSpot + Vector3::Up());
    auto& zone = trigger.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    zone.SetSize({3.0f, 2.0f, 3.0f});
    auto& events = trigger.AddComponent<Trigger3D>();
    events.activatorLayers = Layers::MaskOf(Layers::Player);
    // Read after the list is assigned, since before that it would be 0. The listener keeps this
    // number, so entries added to the list later do not raise it.
    const int batch = static_cast<int>(items.m_ItemsToSpawn.size());
    // The trigger and the spawner are separate objects and either can go first, so the listener
    // keeps a handle and does nothing once the spawner is gone.
    events.onStay.AddListener(items, [spawner = engine::Handle<ItemSpawner>(&items), batch] {
        if (spawner) spawner->SpawnItems(batch);
    });
    return spawner;
}

engine::GameObject& AddTrain(Vector3 position, const MaterialRef& paint) {
    static const MaterialRef glass = Paint("Train Window", {0.2f, 0.3f, 0.35f, 1.0f});
    static const MaterialRef doorPaint = Paint("Train Door", {0.8f, 0.75f, 0.2f, 1.0f});
    engine::GameObject& train = engine::GameObject::Create(TrainName);
    train.GetTransform().SetPosition(position);
    constexpr Vector3 size{3.0f, 3.2f, 16.0f};
    engine::GameObject& shell = engine::GameObject::Create("Carriage", &train.GetTransform());
    // The carriage floats 0.4 m above the ground: its centre is at 1.6 + 0.4 = 2.0 and it spans
    // 0.4 to 3.6.
    shell.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f + 0.4f, 0.0f});
    shell.GetTransform().SetLocalScale(size);
    shell.AddComponent<engine::BoxCollider>();
    AddMesh(shell, engine::PrimitiveType::Cube, paint);
    // The obstacle starts at the ground and not at the carriage's underside, so it is 3.6 high
    // with its centre at 1.8. The 0.4 m gap below the train is covered as well and offers no path.
    train.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle)
        .SetBox({size.x, size.y + 0.4f, size.z}, {0.0f, (size.y + 0.4f) * 0.5f, 0.0f});
    for (int w = 0; w < 4; ++w) {
        engine::GameObject& window = engine::GameObject::Create("Window", &train.GetTransform());
        // The four windows sit at Z -6, -2, 2 and 6, just proud of the -X side so that the
        // carriage's wall does not hide them.
        window.GetTransform().SetLocalPosition({-size.x * 0.5f - 0.01f, 2.6f, -6.0f + 4.0f * static_cast<float>(w)});
        window.GetTransform().SetLocalScale({0.05f, 0.9f, 1.6f});
        AddMesh(window, engine::PrimitiveType::Cube, glass);
    }

    static const engine::AnimatorControllerRef doorAnimation = DoorController();
    for (const float z : {-2.0f, 2.0f}) {
        // The door slides along the side by its own local Z; its frame holds the place.
        engine::GameObject& frame = engine::GameObject::Create("DoorFrame", &train.GetTransform());
        // The clip writes the door's local Z from 0 to 1.1. Without a frame both doors would be
        // driven to the middle of the train; with it, the one at -2 slides to -0.9 and the one at
        // 2 to 3.1. At 0.06 out, the leaf's outer face lies in front of the windows it passes.
        frame.GetTransform().SetLocalPosition({-size.x * 0.5f - 0.06f, 1.5f, z});
        engine::GameObject& door = engine::GameObject::Create(TrainDoorName, &frame.GetTransform());
        // The leaf is a mesh without a collider, and the carriage behind it is one solid box, so
        // an open door is seen but cannot be walked through.
        engine::GameObject& leaf = engine::GameObject::Create("Leaf", &door.GetTransform());
        leaf.GetTransform().SetLocalScale({0.08f, 2.2f, 1.1f});
        AddMesh(leaf, engine::PrimitiveType::Cube, doorPaint);
        // The controller is shared, but each door has its own animator, so one can open while the
        // other stays shut.
        auto& animator = door.AddComponent<engine::Animator>(doorAnimation);

        engine::GameObject& sensor = engine::GameObject::Create("DoorSensor", &train.GetTransform());
        sensor.SetLayer(Layers::Trigger);
        // The sensor hangs on the train, not on the door, so it does not slide along with it. It
        // reaches from the carriage's side at -1.5 out to -6.5, and 1.25 m either way along Z:
        // -3.25 to -0.75 for the first door and 0.75 to 3.25 for the second, so the two never
        // overlap.
        sensor.GetTransform().SetLocalPosition({-size.x * 0.5f - 2.5f, 1.0f, z});
        auto& volume = sensor.AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetSize({5.0f, 2.0f, 2.5f});
        sensor.AddComponent<TrainDoorDetector>().TrainDoor = engine::Handle<engine::Animator>(&animator);
    }

    auto& ambience = train.AddComponent<engine::AudioSource>();
    ambience.SetPlayOnAwake(false);
    ambience.SetSpatialBlend(1.0f);
    ambience.SetDistances(3.0f, 40.0f);
    auto& audio = train.AddComponent<TrainEnvironmentAudioManager>();
    // The source has no clip of its own and does not start by itself; the manager gets it together
    // with the list of clips to use.
    audio.audioMgr = engine::Handle<engine::AudioSource>(&ambience);
    audio.clips = {Synth::Tone("Train Hum", 55.0f, 6.0f, 0.3f, Synth::Waveform::Saw),
                   Synth::Noise("Train Rattle", 4.0f, 0.25f, 909),
                   Synth::Tone("Train Horn", 330.0f, 1.5f, 0.4f, Synth::Waveform::Square, 311.0f)};
    return train;
}

}  // namespace Kestrel::Content
