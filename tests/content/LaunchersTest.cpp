// The game's launchers and their projectiles: the bolt and the rocket
// against a zombie-like target, and both launchers held and fired in the
// sandbox.
#include <gtest/gtest.h>

#include <vector>

#include "content/Layers.h"
#include "content/equipment/LauncherModels.h"
#include "content/items/ItemNames.h"
#include "content/items/PlayerInventory.h"
#include "core/entity/Player.h"
#include "core/vitals/ITarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "equipment/CartridgeObject.h"
#include "equipment/EquipmentCorrector.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Explosive.h"
#include "equipment/LauncherWeapon.h"
#include "equipment/ShaftedProjectile.h"
#include "items/interaction/ItemPickup.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/SaveableItem.h"
#include "level/explosions/Explosion.h"
#include "level/explosions/LingeringFire.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// A zombie's make-up as far as weapons see it: a kinematic capsule on the
// hitbox layer whose health is its own, lowered through ITarget.
class ZombieHealth : public engine::Behaviour, public ITarget {
public:
    // Health is not held at zero, so a strong hit leaves it negative, which the rocket test relies
    // on. Counting the calls shows whether one shot did damage twice.
    void TakeDamage(float damage) override {
        health -= damage;
        ++hits;
    }
    float health = 100.0f;
    int hits = 0;
};

// A floor, a standing target 8 m along +Z and a way to send projectiles at it, with no sandbox or
// weapon involved.
class ProjectileContentTest : public ::testing::Test {
protected:
    ProjectileContentTest() {
        // Set up before any object is given a layer or can collide.
        Layers::ApplyGameLayers();
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.SetLayer(Layers::Ground);
        // Centred half a metre down and 1 m thick, the floor has its top at y = 0.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        engine::GameObject& zombie = engine::GameObject::Create("Zombie");
        zombie.SetLayer(Layers::Hitbox);
        zombie.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
        auto& capsule = zombie.AddComponent<engine::CapsuleCollider>();
        // The capsule stands from y = 0 to 1.8, and its near side is at z = 8 - 0.35 = 7.65, the
        // distance a shot from the origin has to cover.
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        zombie.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        // The runtime's world holds the zombie; the fixture keeps plain pointers to it, which are
        // good while the object exists.
        target = &zombie.AddComponent<ZombieHealth>();
        zombieObject = &zombie;
        Run(0.1f);
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame: 0.1 / 0.02 may come out just under 5, and a
        // bare cast would then run only 4 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) runtime.Frame(0.02f);
    }

    // Sets `tree` flying along +Z at chest height, as a launcher would.
    engine::GameObject& Fire(const engine::TemplateRef& tree, float speed, LivingEntity* launcher = nullptr) {
        // Starts at 1.2 m, within the capsule's height. The speed is set by hand before Launch, as
        // no weapon is there to do it, and the launcher may be left null.
        engine::GameObject& shot = engine::Instantiate(*tree, {0.0f, 1.2f, 0.0f});
        shot.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, speed});
        shot.GetComponent<Projectile>()->Launch(launcher);
        return shot;
    }

    // Declared before the runtime, so it is made first and destroyed last and is there for the
    // runtime's whole life.
    engine::LogCapture log;
    engine::Runtime runtime;
    ZombieHealth* target = nullptr;
    engine::GameObject* zombieObject = nullptr;
};

TEST_F(ProjectileContentTest, ABoltHurtsAZombieSticksInItQuiversAndIsTakenBackAsABolt) {
    // The player has two parts here: the bolt's launcher, and later the one who picks it up.
    engine::GameObject& playerRoot = engine::GameObject::Create("Player");
    auto& player = playerRoot.AddComponent<Player>();
    Inventory& inventory = AddInventory(playerRoot);
    Run(0.02f);
    // Remembered because the pouch may already hold bolts; only the change matters.
    const int before = inventory.GetContainerByName(InventoryContainerNames::AmmoPouch)->CountItem(ItemNames::Bolt);

    engine::GameObject& bolt = Fire(CrossbowBolt(), 45.0f, &player);
    auto* shaft = bolt.GetComponent<ShaftedProjectile>();
    EXPECT_TRUE(bolt.GetComponent<engine::TrailRenderer>()->IsEmitting()) << "a streak behind it in flight";
    // At 45 m/s the 7.65 m take about 0.17 s, so half a second covers the flight and still falls
    // within the quiver.
    Run(0.5f);
    ASSERT_TRUE(shaft->IsStuck());
    EXPECT_EQ(target->hits, 1);
    // 45 of 50 m/s: nearly all of the bolt's 100 (gravity has slowed it a little).
    EXPECT_GT(100.0f - target->health, 90.0f);
    EXPECT_EQ(bolt.GetTransform().Parent(), &zombieObject->GetTransform()) << "it rides along in the zombie";
    ASSERT_NE(shaft->TwangPivot(), nullptr);
    EXPECT_TRUE(bolt.GetComponent<engine::AudioSource>()->IsPlaying()) << "the quiver's twang";

    auto* pickup = bolt.GetComponent<ItemPickup>();
    // A stuck bolt must offer itself as a pickup before it is taken; PickUp is then called
    // directly, without aiming or a key press.
    ASSERT_TRUE(pickup->InteractionEnabled());
    pickup->PickUp(player);
    // One frame passes before the search below, which must find no bolt left in the world.
    Run(0.02f);
    EXPECT_EQ(inventory.GetContainerByName(InventoryContainerNames::AmmoPouch)->CountItem(ItemNames::Bolt), before + 1);
    EXPECT_TRUE(runtime.FindObjectsOfType<ShaftedProjectile>().empty());
}

TEST_F(ProjectileContentTest, ARocketGoesOffAtTheZombieInABlastAndLeavesAFire) {
    Fire(LaunchedRocket(), 30.0f);
    // At its launch speed of 30 m/s the rocket has gone about 3 m after 0.1 s. It needs about 0.26
    // s for the 7.65 m, so the next 0.4 s take it past the strike.
    Run(0.1f);
    EXPECT_EQ(target->hits, 0) << "still on its way";
    Run(0.4f);
    // One hit in all: the strike and the blast together must not hurt the zombie twice.
    EXPECT_EQ(target->hits, 1);
    EXPECT_LT(target->health, 0.0f) << "a blast at its side takes more than its whole health";
    EXPECT_TRUE(runtime.FindObjectsOfType<Explosive>().empty());
    const auto blasts = runtime.FindObjectsOfType<Explosion>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->Detonations(), 1);
    // The tolerance has to take in the capsule's near side, 0.35 m short of the zombie's centre.
    EXPECT_NEAR(blasts[0]->GetTransform().Position().z, 8.0f, 0.8f) << "where it struck the zombie";
    const auto fires = runtime.FindObjectsOfType<LingeringFire>();
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_TRUE(fires[0]->IsIgnited());
}

// The sandbox's rack: each launcher is taken in place of the held pistol and
// fired across the open concrete, far from the player.
TEST(LaunchersInTheSandbox, EachLauncherOnTheRackIsTakenHeldAndFiredFromThePouch) {
    struct Case {
        const char* pickup;
        const char* item;
        const char* ammo;
    };
    for (const Case c : {Case{"Crossbow Pickup", ItemNames::Crossbow, ItemNames::Bolt},
                         Case{"Rocket Launcher Pickup", ItemNames::RocketLauncher, ItemNames::Rocket}}) {
        // A new sandbox for each launcher, so the second starts with an untouched holster and
        // pouch.
        SandboxRun run(At(SandboxLayout::ConcreteSpot));
        engine::GameObject* rack = nullptr;
        // The pickup is found by its object's name, so renaming it in the scene makes this search
        // come back empty.
        for (ItemPickup* pickup : run.runtime.FindObjectsOfType<ItemPickup>()) {
            if (pickup->GetGameObject().Name() == c.pickup) rack = &pickup->GetGameObject();
        }
        ASSERT_NE(rack, nullptr) << c.pickup;
        rack->GetComponent<ItemPickup>()->PickUp(*run.player);
        // Time for the old gun to go away and the launcher to come up.
        run.Advance(1.5f);
        const auto& held = run.player->EquippedItem.Get();
        ASSERT_TRUE(held) << c.item;
        EXPECT_EQ(held->Name(), c.item);
        auto* manager = run.playerRoot->GetComponent<EquipmentManager>();
        // The cast yields null if the handler holds some other kind of item.
        auto* launcher = dynamic_cast<LauncherWeapon*>(manager->GetHandler()->GetEquipmentItem());
        ASSERT_NE(launcher, nullptr) << c.item << " is held as itself, not as empty hands";
        ASSERT_EQ(launcher->CurrentAmmoInfo.Get().CurrentInMagazine, 1);
        // Read before the shot, so that the reload can be shown to take exactly one round from the
        // pouch.
        const int stored = launcher->GetStorageAmmo();
        EXPECT_GT(stored, 0) << c.ammo;

        // The loaded bolt or warhead shows on the model while it is in.
        auto* corrector = launcher->GetComponent<EquipmentCorrector>();
        ASSERT_NE(corrector, nullptr);
        ASSERT_EQ(corrector->CartridgeObjects().size(), 1u);
        // The same object is watched through the shot and the reload: the round is hidden and
        // shown again, not destroyed and made anew.
        const engine::GameObject& round = corrector->CartridgeObjects()[0]->GetGameObject();
        EXPECT_TRUE(round.ActiveSelf()) << c.item;

        ASSERT_TRUE(run.player->UseOnce.Try()) << c.item;
        // Short enough to catch the magazine at 0, before the automatic reload has filled it.
        run.Advance(0.3f);
        EXPECT_EQ(launcher->CurrentAmmoInfo.Get().CurrentInMagazine, 0);
        EXPECT_FALSE(round.ActiveSelf()) << c.item << ": gone with the shot";
        // The emptied launcher reloads by itself from the pouch.
        run.Advance(3.5f);
        EXPECT_EQ(launcher->CurrentAmmoInfo.Get().CurrentInMagazine, 1) << c.item;
        EXPECT_TRUE(round.ActiveSelf()) << c.item << ": back with the reload";
        // Firing takes the loaded round and the reload takes one from the pouch: with 5 stored,
        // the magazine goes 1, 0, 1 and the pouch ends at 4.
        EXPECT_EQ(launcher->GetStorageAmmo(), stored - 1) << c.item;
        EXPECT_EQ(run.Health(), 100.0f) << "the shot went off far away";
    }
}

}  // namespace
}  // namespace Kestrel::Content
