/*
 * Checks the things that are shot at, broken, drained, spawned or entered: zombies, crates,
 * debris, water barrels, item spawners and triggers. There is no shared rig; each test wires its
 * components by hand in a LevelWorld, then deals damage, asks for a spawn or moves the clock and
 * reads the outcome. Some of these objects remove themselves, so their end is checked through a
 * handle or a search by type, and references to their components must not be used after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/DebrisFader.h"
#include "level/DestructibleObject.h"
#include "level/EnemyAIzombie.h"
#include "level/GameController.h"
#include "level/ItemSpawner.h"
#include "level/TargetScript.h"
#include "level/Trigger3D.h"
#include "level/WaterBarrel.h"
#include "progress/PreferenceKeys.h"
#include "tests/level/LevelTestKit.h"

namespace Kestrel {
namespace {

// Damage is 3 x (1 + chapter / 4) and health 50 x (chapter + 1): chapter 2 gives 4.5 and 150.
// Chapter 7 lies outside 0 to 3 and gets the values of the first chapter.
TEST(Zombie, ChapterScalesDamageAndHealthOnce) {
    const struct {
        int chapter;
        float damage, health;
    } cases[] = {{0, 3.0f, 50.0f}, {1, 3.75f, 100.0f}, {2, 4.5f, 150.0f}, {3, 5.25f, 200.0f}, {7, 3.0f, 50.0f}};
    for (const auto& c : cases) {
        Testing::LevelWorld world;
        world.Prefs().SetInt(PreferenceKeys::SelectedChapter, c.chapter);
        engine::GameObject& zombie = engine::GameObject::Create("Zombie");
        auto& ai = zombie.AddComponent<EnemyAIzombie>();
        auto& target = zombie.AddComponent<TargetScript>();
        // More than one frame, so scaling repeated per frame would show: in chapter 1 a second
        // pass would turn 3.75 into about 4.69.
        world.Frames(2);
        EXPECT_FLOAT_EQ(ai.do_damage, c.damage) << c.chapter;
        EXPECT_FLOAT_EQ(target.health, c.health) << c.chapter;
        EXPECT_FLOAT_EQ(target.maxHealth, c.health) << c.chapter;
    }
}

// Does nothing itself; its enabled flag is all the test reads.
class Part : public engine::Behaviour {};

TEST(Zombie, TheKillingHitCountsOnceAndHitsOnTheDeadDoNothing) {
    Testing::LevelWorld world;
    auto& game = engine::GameObject::Create("Game").AddComponent<GameController>();
    engine::GameObject& zombie = engine::GameObject::Create("Zombie");
    auto& collider = zombie.AddComponent<engine::BoxCollider>();
    std::vector<Part*> parts = {&zombie.AddComponent<Part>(), &zombie.AddComponent<Part>(), &zombie.AddComponent<Part>()};
    auto& target = zombie.AddComponent<TargetScript>();
    target.collider_to_disable = engine::Handle<engine::Collider>(&collider);
    for (Part* part : parts) target.components_to_disable.emplace_back(part);
    world.Frames(1);
    // Set after the first frame, so nothing the controller does at its start can overwrite it.
    game.zombiesRemaining = 3;

    // The zombie has the 50 health of the first chapter: 30 leaves 20, and the next hit leaves
    // exactly 0.
    target.TakeDamage(30.0f);
    EXPECT_FALSE(target.IsDead());
    target.TakeDamage(20.0f);  // exactly 0 kills
    EXPECT_TRUE(target.IsDead());
    target.TakeDamage(25.0f);  // a second pellet of the same shot
    target.TakeDamage(25.0f);
    EXPECT_EQ(game.zombiesKilled, 1);
    EXPECT_EQ(game.zombiesRemaining, 2);
    // Read without a frame in between, so the collider and the parts are switched off within the
    // killing call.
    EXPECT_FALSE(collider.IsEnabled());
    EXPECT_FALSE(parts[0]->IsEnabled());
    EXPECT_FALSE(parts[1]->IsEnabled());
    EXPECT_TRUE(parts[2]->IsEnabled()) << "the last listed stays on";
    // The handle turns false once the object is gone, whereas the plain references above would
    // dangle.
    const engine::Handle<engine::GameObject> alive(&zombie);
    world.Advance(3.9f);
    EXPECT_TRUE(alive);
    world.Advance(0.2f);
    EXPECT_EQ(world.runtime.FindObjectOfType<TargetScript>(), nullptr) << "removed 4 s after the killing blow";
}

TEST(DestructibleObject, BreaksOnceAtZeroHealthAndThrowsItsFragments) {
    Testing::LevelWorld world;
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    auto& destructible = crate.AddComponent<DestructibleObject>();
    // A share of bullet damage that is taken off: 60 x (1 - 0.1) = 54 gets through, so a full 100
    // drops to 46 and the second shot goes below zero.
    destructible.m_DamageResistance.BulletResistance = 0.1f;
    int lootMade = 0;
    auto loot = std::make_shared<engine::Template>("Loot", [&lootMade](engine::GameObject&) { ++lootMade; });
    auto other = std::make_shared<engine::Template>("Other", [&lootMade](engine::GameObject&) { ++lootMade; });
    // Both entries raise the same counter, so the result doesn't depend on which one is drawn.
    destructible.m_AllPossibleLoot = ItemPickupRandomList({loot, other}, {50, 50});
    // Starts as a child of the crate and is detached when the crate breaks. Without that it would
    // be removed along with the crate, and the bodies read at the end would be gone.
    engine::GameObject& broken = engine::GameObject::Create("Broken", &crate.GetTransform());
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& piece = engine::GameObject::Create("Piece", &broken.GetTransform());
        piece.AddComponent<engine::BoxCollider>();
        auto& body = piece.AddComponent<engine::Rigidbody>();
        // Without gravity, the fragments' motion comes from the throw alone.
        body.SetUseGravity(false);
        bodies.push_back(&body);
        DestructibleObject::DebrisFragment fragment;
        fragment.m_Piece = engine::Handle<engine::Rigidbody>(&body);
        destructible.m_DebrisFragments.push_back(fragment);
    }
    broken.SetActive(false);
    destructible.m_DestroyedVersion = engine::Handle<engine::GameObject>(&broken);
    world.Frames(1);

    // A negative amount is damage. The 20 is shared out over the four fragments, 5 each.
    const HealthEventData shot(-60.0f, DamageType::Bullet, {0, 1, 0}, {0, 0, 1}, 20.0f, {0, 0, -1});
    destructible.TakeDamage(shot);
    EXPECT_FLOAT_EQ(destructible.Health(), 46.0f);
    destructible.TakeDamage(shot);
    destructible.TakeDamage(shot);  // more hits of the same step
    EXPECT_TRUE(destructible.IsBroken());
    // The third shot lands on a crate that is already broken and must not produce loot again.
    EXPECT_EQ(lootMade, 1);
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_EQ(broken.GetTransform().Parent(), nullptr);
    world.Frames(2);
    EXPECT_EQ(world.runtime.FindObjectOfType<DestructibleObject>(), nullptr);
    // Each of 4 fragments got 20 / 4 x (down + direction + offset): forward along +Z.
    for (engine::Rigidbody* body : bodies) EXPECT_GT(body->Velocity().z, 0.0f);
}

TEST(DebrisFader, FadesAlongItsCurveAndRemovesThePieces) {
    Testing::LevelWorld world;
    engine::GameObject& debris = engine::GameObject::Create("Debris");
    engine::GameObject& piece = engine::GameObject::Create("Piece", &debris.GetTransform());
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(engine::PrimitiveType::Cube);
    auto& fader = debris.AddComponent<DebrisFader>(std::make_shared<engine::Material>("Fade"));
    const engine::Handle<engine::GameObject> alive(&debris);
    world.Frames(2);
    ASSERT_TRUE(fader.MaterialCopy());
    // The piece is drawn with the fader's own copy, so the fade leaves the material passed in as
    // it was.
    EXPECT_EQ(renderer.SharedMaterial(), fader.MaterialCopy());
    EXPECT_EQ(fader.MaterialCopy()->Name(), std::string("Fade") + DebrisFader::MaterialCopySuffix);
    EXPECT_GT(fader.MaterialCopy()->GetColor().a, 0.95f);
    // Half of the fade: alpha is about 0.5 after 5 s, and the pieces are gone by about 10 s.
    world.runtime.AdvanceSeconds(5.0f);
    EXPECT_NEAR(fader.MaterialCopy()->GetColor().a, 0.5f, 0.05f);
    world.runtime.AdvanceSeconds(5.1f);
    // The debris has been removed by now, so neither the fader nor the renderer may be touched;
    // only the handle can be asked.
    EXPECT_FALSE(alive);
}

TEST(WaterBarrel, TwoHolesDrainItInFiveSecondsAsItLosesItsWaterMass) {
    Testing::LevelWorld world;
    engine::GameObject& barrel = engine::GameObject::Create("Barrel");
    barrel.AddComponent<engine::BoxCollider>();
    auto& body = barrel.AddComponent<engine::Rigidbody>();
    body.SetMass(60.0f);
    // A kinematic body isn't moved by gravity or forces, so the barrel stays in place while it
    // drains.
    body.SetIsKinematic(true);
    auto& water = barrel.AddComponent<WaterBarrel>();
    water.m_Rigidbody = engine::Handle<engine::Rigidbody>(&body);
    water.m_WaterFX = std::make_shared<engine::Template>(
        "Jet", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    world.Frames(1);

    water.TakeDamage(HealthEventData(-10.0f));  // no hit point: no hole
    EXPECT_TRUE(water.Jets().empty());
    const HealthEventData hit(-10.0f, DamageType::Bullet, {0, 1, 0.3f}, {0, 0, 1}, 1.0f, {0, 0, -1});
    water.TakeDamage(hit);
    // The same point hit twice still makes two separate holes, so the barrel drains twice as fast
    // as with one.
    water.TakeDamage(hit);
    ASSERT_EQ(water.Jets().size(), 2u);
    world.runtime.AdvanceSeconds(2.5f);
    // The barrel starts with 10 of water and loses 1 a second through each hole: 10 - 2 x 2.5 = 5.
    EXPECT_NEAR(water.Water(), 5.0f, 0.1f);
    // Full it weighs 60 and empty 15, so the water accounts for 45. Half of that is left: 15 +
    // 22.5 = 37.5.
    EXPECT_NEAR(body.Mass(), 37.5f, 0.5f);
    EXPECT_NEAR(water.Jets()[0]->StartSpeedMultiplier(), 1.0f, 0.05f);
    // 5.1 s in total, just past the moment the water runs out. The jets must then stop and the
    // mass settle at that of the empty barrel.
    world.runtime.AdvanceSeconds(2.6f);
    EXPECT_LE(water.Water(), 0.0f);
    EXPECT_NEAR(body.Mass(), 15.0f, 0.01f);
    EXPECT_FALSE(water.Jets()[0]->IsEmitting());
}

// The names of the spawned items in the order they were made, shared by the templates that add to
// it.
struct Spawned {
    std::vector<std::string> names;
};

TEST(ItemSpawner, BatchesFollowTheListAndEachCountsOnItsOwn) {
    Testing::LevelWorld world;
    // Held by shared pointer because the templates capture it. They may stay in the world longer
    // than this local, which is destroyed before the world.
    auto names = std::make_shared<Spawned>();
    auto entry = [names](const char* name) {
        return std::make_shared<engine::Template>(name, [names, name](engine::GameObject&) { names->names.push_back(name); });
    };
    engine::GameObject& object = engine::GameObject::Create("Spawner");
    object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    auto& spawner = object.AddComponent<ItemSpawner>();
    // Each entry is a template and how many times in a row it is made before the next one has its
    // turn.
    spawner.m_ItemsToSpawn = {{entry("A"), 2}, {entry("B"), 2}, {entry("C"), 2}};
    spawner.m_CanSpawnDelay = 0.0f;  // the second batch comes before the first is done
    world.Frames(2);

    // Five are asked for but three are made, so the batch ends in the middle of B and never gets
    // to C.
    spawner.SpawnItems(5);  // n is 3: A twice, then B
    world.Frames(1);
    // Starts while the first batch is still running. A counter shared by the two would carry on
    // down the list and change the number of A and B.
    spawner.SpawnItems(2);  // its own count: A twice
    world.Advance(2.0f);
    // Side by side: the first batch is A, A, B and the second, counting from 0 again, A, A.
    EXPECT_EQ(std::count(names->names.begin(), names->names.end(), "A"), 4);
    EXPECT_EQ(std::count(names->names.begin(), names->names.end(), "B"), 1);
    EXPECT_EQ(names->names.size(), 5u);

    spawner.m_CanSpawnDelay = 10.0f;
    names->names.clear();
    spawner.SpawnItems(1);
    world.Frames(1);
    // Comes one frame into a 10 s delay. The request is dropped and not queued, so a single item
    // is there a second later.
    spawner.SpawnItems(1);  // too soon
    world.Advance(1.0f);
    EXPECT_EQ(names->names.size(), 1u);

    // A negative count is an empty batch that still counts as the one spawn, and silent lists play nothing.
    spawner.OneTimeSpawn = true;
    // Lets the delay run out, so the next request is accepted.
    world.runtime.AdvanceSeconds(10.0f);
    spawner.SpawnItems(-3);
    world.Advance(1.0f);
    EXPECT_FALSE(spawner.CanSpawn());
    spawner.SpawnItems(3);
    // Time enough for an accepted batch to appear; the list still holds only the item made before
    // the one-time flag was set.
    world.runtime.AdvanceSeconds(11.0f);
    EXPECT_EQ(names->names.size(), 1u);
}

TEST(Trigger, ActivatorsByLayerOrByTheirCollider) {
    Testing::LevelWorld world;
    engine::GameObject& zone = engine::GameObject::Create("Zone");
    auto& trigger = zone.AddComponent<Trigger3D>();
    engine::GameObject& visitor = engine::GameObject::Create("Visitor");
    // Layer 31 is the top bit of a 32-bit mask, and 1 << 31 is negative as an int, so a test of
    // the masked value for greater than zero could miss it.
    visitor.SetLayer(31);
    auto& collider = visitor.AddComponent<engine::BoxCollider>();
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    trigger.activatorLayers = 1 << 31;
    EXPECT_TRUE(trigger.IsActivator(visitor));
    EXPECT_FALSE(trigger.IsActivator(stranger));
    // In explicit mode the layer no longer counts: the visitor still matches the mask but is
    // turned away while the list is empty, and let in once its collider is listed.
    trigger.explicitActivator = true;
    EXPECT_FALSE(trigger.IsActivator(visitor)) << "explicit: only the listed colliders";
    trigger.activators = {engine::Handle<engine::Collider>(&collider)};
    EXPECT_TRUE(trigger.IsActivator(visitor));
}

}  // namespace
}  // namespace Kestrel
