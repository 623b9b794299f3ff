/*
 * Tests projectiles that fly on their own: shafts that look ahead for a hit and may stick, and
 * explosives set off by contact or by a fuse. Some tests fire them through a launcher weapon,
 * built by BuildLauncher into the shotgun's slot; others spawn one and launch it directly, which
 * leaves out the weapon's delay and spread. Hits are read from a recording wall and explosions
 * from the positions collected in detonations. Most timings are set a little before and a little
 * after the expected moment, so a changed speed, delay or lifetime in a setup needs its time steps
 * worked out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/entity/IDetonation.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "equipment/Explosive.h"
#include "equipment/LauncherWeapon.h"
#include "equipment/ShaftedProjectile.h"
#include "tests/equipment/EquipmentTestKit.h"
#include "tests/equipment/HitRecorder.h"

namespace Kestrel::testing {
namespace {

class RecordingDetonation : public engine::Behaviour, public IDetonation {
public:
    // Holds on to the caller's list by pointer, so that list must outlive each rocket spawned with
    // it.
    explicit RecordingDetonation(std::vector<engine::Vector3>& where) : m_Where(&where) {}
    // Notes the place at the moment of the call, since the rocket is gone by the time a test
    // looks.
    void Detonate(LivingEntity* /*source*/) override { m_Where->push_back(GetTransform().Position()); }

private:
    std::vector<engine::Vector3>* m_Where;
};

// What a test may vary about a shaft; the defaults give one that can stick and be collected.
struct ShaftOptions {
    bool allowSticking = true;
    bool withPickup = true;
    bool twang = false;
    float maxDamageSpeed = 50.0f;
};

// The holster's fourth slot (the shotgun's item, 8 shells loaded) holds a
// launcher whose projectile the test chooses; shafts fly without gravity
// along +Z, the way the view looks.
class LauncherTest : public EquipmentTest {
protected:
    engine::TemplateRef Shaft(ShaftOptions options = {}) {
        // The builder runs for each spawn and keeps its own copy of the options, so a template can
        // be used after the caller's options are gone.
        return std::make_shared<engine::Template>("Bolt", [options](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            root.AddComponent<engine::BoxCollider>().SetSize({0.05f, 0.05f, 0.5f});
            auto& trail = root.AddComponent<engine::TrailRenderer>();
            // Trail, model and pickup are made anew inside the builder, so the handles in the
            // settings point at this shaft's own parts and not at those of another.
            engine::GameObject& model = engine::GameObject::Create("Model", &root.GetTransform());
            ShaftedProjectile::Settings settings;
            settings.Trail = engine::Handle<engine::TrailRenderer>(&trail);
            settings.Model = engine::Handle<engine::GameObject>(&model);
            settings.AllowSticking = options.allowSticking;
            settings.PlayTwangAnimation = options.twang;
            settings.MaxDamageSpeed = options.maxDamageSpeed;
            // The pickup has to exist before the projectile is added, because the projectile's
            // settings carry a handle to it. Without one the handle stays empty, which is the case
            // that must not stick.
            if (options.withPickup) {
                ItemPickup::Settings pickup;
                pickup.Item = "Rounds";
                settings.Pickup = engine::Handle<ItemPickup>(
                    &root.AddComponent<ItemPickup>(InteractiveObject::Settings{}, std::move(pickup)));
            }
            root.AddComponent<ShaftedProjectile>(std::move(settings));
        });
    }

    // Armed for its first contact, or with a fuse of `fuse` seconds lit at the launch.
    engine::TemplateRef Rocket(std::optional<float> fuse = std::nullopt) {
        return std::make_shared<engine::Template>("Rocket", [this, fuse](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            root.AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.5f});
            Explosive::Settings settings;
            // The two triggers exclude each other: no fuse means contact with a delay of 0, while
            // a fuse of 12 means 12 s and no reaction to contact.
            settings.DetonateOnImpact = !fuse;
            settings.DetonationDelay = fuse.value_or(0.0f);
            engine::GameObject& blast = engine::GameObject::Create("Blast", &root.GetTransform());
            blast.AddComponent<RecordingDetonation>(detonations);
            // The blast is kept inactive inside the rocket until it is needed.
            blast.SetActive(false);
            settings.Explosion = engine::Handle<engine::GameObject>(&blast);
            root.AddComponent<Explosive>(std::move(settings));
        });
    }

    // The rig with the launcher in slot 3, held and ready.
    void BuildLauncher(engine::TemplateRef projectile, float spawnDelay = 0.3f) {
        // The kit's usual shotgun setup is taken out and an entry of the same name put in its
        // place, so the item in slot 3 brings up the launcher. Both have to happen before
        // BuildRig.
        setups.erase("Shotgun");
        FPItem entry;
        entry.m_Name = "Shotgun";
        entry.m_FPItemData = std::make_shared<engine::Template>("FP Launcher", [projectile, spawnDelay](engine::GameObject& root) {
            auto& weapon = root.AddComponent<LauncherWeapon>();
            weapon.Ammo().NeedAmmoToUse = true;
            weapon.Ammo().Settings = {"Shells", 8, 999};
            weapon.BaseAnimation().EquipTime = 0.0f;
            weapon.BaseAnimation().UnequipTime = 0.0f;
            weapon.Projectiles().Prefab = projectile;
            weapon.Projectiles().LaunchSpeed = 20.0f;
            // Half a metre ahead of the view, which matters for targets closer than that.
            weapon.Projectiles().SpawnOffset = {0.0f, 0.0f, 0.5f};
            weapon.Projectiles().SpawnDelay = spawnDelay;
            // No spread, so projectiles fly straight and their velocity can be checked; the spread
            // test puts the defaults back.
            weapon.Launcher().ProjectileSpread = 0.0f;
        });
        extraItems = {entry};
        BuildRig();
        player->EquipItem.Try(InSlot(3), true);
        Advance(0.05f);
        launcher = dynamic_cast<LauncherWeapon*>(handler->GetEquipmentItem());
        ASSERT_NE(launcher, nullptr);
        launcher->WeaponShoot.AddListener(Callback<const WeaponHit&>::Keyed(this, [this](const WeaponHit&) { ++shots; }));
    }

    HitRecorder& Wall(float distance, engine::GameObject** object = nullptr) {
        return RecordingWall(runtime, distance, object);
    }

    // A shaft set flying along +Z from eye height at `speed`.
    ShaftedProjectile& Fly(const engine::TemplateRef& shaft, float speed, float z = 0.0f) {
        engine::GameObject& object = engine::Instantiate(*shaft, {0.0f, 1.6f, z});
        object.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, speed});
        auto* projectile = object.GetComponent<ShaftedProjectile>();
        projectile->Launch(player);
        return *projectile;
    }

    std::vector<ShaftedProjectile*> Shafts() const { return runtime.FindObjectsOfType<ShaftedProjectile>(); }

    LauncherWeapon* launcher = nullptr;
    std::vector<engine::Vector3> detonations;
};

TEST_F(LauncherTest, DamageFollowsTheSpeedAlongTheCurve) {
    // Needs no rig or game object, as the damage depends only on the settings and the speed passed
    // in.
    ShaftedProjectile shaft;
    struct Case {
        float speed;
        float damage;
    };
    // 10 m/s reads the curve at 1 - 0.2 = 0.8, its middle key.
    for (const Case c : {Case{50.0f, 100.0f}, Case{80.0f, 100.0f}, Case{10.0f, 50.0f}, Case{0.0f, 0.0f}}) {
        EXPECT_NEAR(shaft.DamageAtSpeed(c.speed), c.damage, 1e-3f) << c.speed;
    }
    // With no speed of full damage every hit is full, never NaN, even at rest.
    shaft.GetSettings().MaxDamageSpeed = 0.0f;
    for (const float speed : {0.0f, 10.0f}) EXPECT_FLOAT_EQ(shaft.DamageAtSpeed(speed), 100.0f) << speed;
}

TEST_F(LauncherTest, AFlyingShaftLooksAheadEveryStepAndHitsByItsSpeed) {
    struct Case {
        float speed;
        float damage;
    };
    for (const Case c : {Case{50.0f, 100.0f}, Case{10.0f, 50.0f}}) {
        BuildRig();
        engine::GameObject* wallObject = nullptr;
        HitRecorder& wall = Wall(8.0f, &wallObject);
        // Lets the physics world take in the wall before anything flies at it.
        Advance(0.05f);
        ShaftedProjectile& shaft = Fly(Shaft(), c.speed);
        int impacts = 0;
        int impactEvents = 0;
        shaft.Impact.AddListener(Callback<const ShaftedProjectile::ImpactInfo&>::Keyed(
            this, [&impacts](const ShaftedProjectile::ImpactInfo& info) {
                ++impacts;
                EXPECT_FALSE(info.Hitbox) << "a wall is no body part";
            }));
        shaft.OnImpact().AddListener([&impactEvents] { ++impactEvents; });
        engine::Collider* own = shaft.GetComponent<engine::Collider>();
        EXPECT_TRUE(shaft.IsFlying());
        EXPECT_FALSE(own->IsEnabled()) << "a flying shaft meets things by looking ahead";
        EXPECT_TRUE(shaft.GetComponent<engine::TrailRenderer>()->IsEnabled());

        // The wall comes within the 2 m look-ahead once the shaft has flown 6 m.
        const float reach = 6.0f / c.speed;
        // The wall is 8 m off, so it is in reach after 0.12 s at 50 m/s and 0.6 s at 10 m/s. This
        // stops 0.04 s short of that, two physics steps.
        Advance(reach - 0.04f);
        EXPECT_FALSE(shaft.IsDone()) << c.speed;
        EXPECT_TRUE(wall.events.empty());
        // Within a physics step or two of that (a step is 0.02 s).
        Advance(0.1f);
        ASSERT_TRUE(shaft.IsDone()) << c.speed;
        ASSERT_EQ(wall.events.size(), 1u);
        const HealthEventData& event = wall.events[0];
        EXPECT_NEAR(event.Delta(), -c.damage, 0.5f) << c.speed;
        EXPECT_EQ(event.DamageType(), DamageType::Stab);
        EXPECT_EQ(event.Source().Get(), player);
        EXPECT_FLOAT_EQ(event.HitImpulse(), 15.0f);
        ASSERT_EQ(wall.damages.size(), 1u) << "the target's own health is lowered too";
        EXPECT_NEAR(wall.damages[0], c.damage, 0.5f);
        // It ends 0.2 m past the hit point, its collider back on, its trail off.
        EXPECT_NEAR(shaft.GetTransform().Position().z, 8.2f, 1e-3f);
        EXPECT_TRUE(own->IsEnabled());
        EXPECT_FALSE(shaft.GetComponent<engine::TrailRenderer>()->IsEnabled());
        EXPECT_EQ(impacts, 1);
        EXPECT_EQ(impactEvents, 1);
        Advance(0.5f);
        EXPECT_EQ(wall.events.size(), 1u) << "a done shaft hits nothing more";
        EXPECT_EQ(impacts, 1);
        // The next row puts its wall in the same place, and a leftover one could take the hit
        // instead.
        engine::Destroy(*wallObject);
    }
}

TEST_F(LauncherTest, AShaftSticksOnlyWhenAllowedAndCarryingAPickup) {
    struct Case {
        bool allowSticking;
        bool withPickup;
        bool sticks;
    };
    // Either condition missing is enough to prevent sticking. Only a stuck shaft becomes a child
    // of the wall, turns kinematic and can be collected.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        BuildRig();
        engine::GameObject* wallObject = nullptr;
        Wall(3.0f, &wallObject);
        Advance(0.05f);
        ShaftedProjectile& shaft = Fly(Shaft({c.allowSticking, c.withPickup}), 30.0f);
        auto* pickup = shaft.GetComponent<ItemPickup>();
        if (pickup != nullptr) {
            EXPECT_FALSE(pickup->InteractionEnabled()) << "no taking it in flight";
        }
        // At 30 m/s the wall, 3 m away, is within the 2 m look-ahead after 1 m, about 0.03 s, so
        // 0.1 s is ample.
        Advance(0.1f);
        ASSERT_TRUE(shaft.IsDone());
        EXPECT_EQ(shaft.IsStuck(), c.sticks) << c.allowSticking << c.withPickup;
        EXPECT_EQ(shaft.GetTransform().Parent() == &wallObject->GetTransform(), c.sticks);
        EXPECT_EQ(shaft.GetComponent<engine::Rigidbody>()->IsKinematic(), c.sticks);
        if (pickup != nullptr) {
            // A shaft that carries a pickup but did not stick stays closed to interaction even
            // though it is done.
            EXPECT_EQ(pickup->InteractionEnabled(), c.sticks);
        }
        engine::Destroy(*wallObject);
    }
}

TEST_F(LauncherTest, AStuckShaftWobblesAndIsPickedUpIntoThePouch) {
    BuildRig();
    Wall(3.0f);
    Advance(0.05f);
    ShaftOptions options;
    options.twang = true;
    ShaftedProjectile& shaft = Fly(Shaft(options), 30.0f);
    Advance(0.1f);
    ASSERT_TRUE(shaft.IsStuck());
    engine::GameObject* pivot = shaft.TwangPivot();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->GetTransform().Parent(), shaft.GetTransform().Parent()) << "the pivot stays with what it is stuck in";
    // Handles turn false once their object is destroyed, so the test can ask about the pivot and
    // the shaft after both are gone, where a raw pointer would dangle.
    const engine::Handle<engine::GameObject> pivotHandle(pivot);
    ASSERT_NE(pivot->GetTransform().Find("Model"), nullptr) << "the shaft's model wobbles on the pivot";
    // Two samples 0.1 s apart are enough to show that the pivot is turning.
    const engine::Quaternion first = pivot->GetTransform().LocalRotation();
    Advance(0.1f);
    EXPECT_NE(pivot->GetTransform().LocalRotation(), first);

    // The pouch is compared with its count just before, so the test does not depend on how many
    // rounds the rig starts with.
    const int before = InPouch();
    const engine::Handle<ShaftedProjectile> handle(&shaft);
    shaft.GetComponent<ItemPickup>()->PickUp(*player);
    Frame();
    EXPECT_EQ(InPouch(), before + 1);
    EXPECT_FALSE(handle) << "collected, the shaft is gone";
    EXPECT_FALSE(pivotHandle) << "and its wobble pivot with it";
}

TEST_F(LauncherTest, ALookAheadWithoutADirectionLooksNowhere) {
    BuildRig();
    HitRecorder& wall = Wall(0.5f);
    Advance(0.05f);
    // A speed of 0 leaves the looking ahead to the two direct calls below.
    ShaftedProjectile& shaft = Fly(Shaft(), 0.0f);
    // The wall is only 0.5 m away, well within reach, so finding nothing is due to the zero
    // direction, which cannot be made into a unit vector.
    shaft.CheckForImpact({0.0f, 1.6f, 0.0f}, engine::Vector3::Zero());
    EXPECT_FALSE(shaft.IsDone());
    EXPECT_TRUE(wall.events.empty());
    shaft.CheckForImpact({0.0f, 1.6f, 0.0f}, {0.0f, 0.0f, 3.0f});
    EXPECT_TRUE(shaft.IsDone()) << "any length of direction will do";
}

TEST_F(LauncherTest, ASecondLaunchKeepsTheFirstLauncher) {
    BuildRig();
    // Spawned by hand, because Fly would already have launched it before the listener could be
    // added.
    auto& shaft = *engine::Instantiate(*Shaft()).GetComponent<ShaftedProjectile>();
    int launches = 0;
    shaft.Launched.AddListener(Callback<>::Keyed(this, [&launches] { ++launches; }));
    shaft.Launch(player);
    LivingEntity& other = engine::GameObject::Create("Other").AddComponent<LivingEntity>();
    // The second launch must change nothing: the first launcher stays the source of the hit, no
    // second event goes out, and the log tells of it.
    shaft.Launch(&other);
    EXPECT_EQ(shaft.GetLauncher(), player);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(log.Contains("launched again"));
}

TEST_F(LauncherTest, TheTriggerTakesTheRoundAndTheProjectileFollowsAfterTheDelay) {
    BuildLauncher(Shaft());
    ASSERT_EQ(Loaded(), 8);
    ASSERT_TRUE(player->UseOnce.Try());
    EXPECT_EQ(Loaded(), 7) << "the round is taken at the trigger";
    // Just short of the 0.3 s spawn delay; the next step takes it to 0.32 s. No shot is broadcast
    // until the projectile appears, though the round is already gone.
    Advance(0.28f);
    EXPECT_TRUE(Shafts().empty());
    EXPECT_EQ(shots, 0);
    Advance(0.04f);
    const std::vector<ShaftedProjectile*> launched = Shafts();
    ASSERT_EQ(launched.size(), 1u);
    ShaftedProjectile& shaft = *launched[0];
    EXPECT_EQ(shaft.GetLauncher(), player);
    EXPECT_TRUE(shaft.IsFlying());
    const engine::Vector3 velocity = shaft.GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, 20.0f, 1e-3f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
    EXPECT_EQ(shots, 1) << "the launch is broadcast once";
}

TEST_F(LauncherTest, ATargetNearerThanTheSpawnPointIsStillHit) {
    // No delay, so that the trigger and the launch fall together and the short step below covers
    // the first check.
    BuildLauncher(Shaft(), 0.0f);
    // 0.3 m from the eyes: the shaft appears 0.5 m ahead, past its face.
    HitRecorder& wall = Wall(0.3f);
    Advance(0.05f);
    ASSERT_TRUE(player->UseOnce.Try());
    // Looking ahead from the spawn point alone would begin inside the wall, 0.2 m behind its face.
    // The hit therefore needs the stretch between the eyes and the spawn point to be checked as
    // well.
    Advance(0.03f);
    ASSERT_EQ(Shafts().size(), 1u);
    EXPECT_TRUE(Shafts()[0]->IsDone());
    EXPECT_EQ(wall.events.size(), 1u);
}

TEST_F(LauncherTest, WithoutAProjectileTheTriggerLaunchesNothing) {
    BuildLauncher(nullptr);
    ASSERT_TRUE(player->UseOnce.Try());
    Advance(0.4f);
    EXPECT_TRUE(log.Contains("no projectile to launch"));
    EXPECT_EQ(shots, 0);
    // The round is taken at the trigger, before the missing projectile is noticed, so it is spent
    // although nothing was launched.
    EXPECT_EQ(Loaded(), 7);
}

TEST_F(LauncherTest, TheSpreadFollowsTheFirstStanceThatAppliesAndTheAim) {
    BuildLauncher(Shaft());
    // BuildLauncher set the spread to 0, which no factor could change, so the defaults come back
    // first: a base of 1.5 and an aim factor of 0.8.
    launcher->Launcher() = LauncherWeapon::LauncherSettings{};
    launcher->Launcher().JumpSpreadFactor = 2.0f;
    launcher->Launcher().RunSpreadFactor = 3.0f;
    launcher->Launcher().CrouchSpreadFactor = 0.5f;
    launcher->Launcher().WalkSpreadFactor = 0.9f;
    struct Case {
        std::vector<Activity*> active;
        float spread;
    };
    // One stance factor applies at a time: crouching wins over walking, and jumping over running
    // and crouching. Aiming is not a stance and multiplies on top, so running and aiming give 1.5
    // * 3 * 0.8 = 3.6.
    const std::vector<Case> cases = {
        {{}, 1.5f},
        {{&player->Walk}, 1.5f * 0.9f},
        {{&player->Crouch, &player->Walk}, 1.5f * 0.5f},
        {{&player->Jump, &player->Run, &player->Crouch}, 1.5f * 2.0f},
        {{&player->Run, &player->Aim}, 1.5f * 3.0f * 0.8f},
    };
    for (const Case& c : cases) {
        for (Activity* activity : c.active) activity->ForceStart();
        EXPECT_NEAR(launcher->CurrentSpread(), c.spread, 1e-4f) << c.active.size();
        // Stops what this row started, or its stances would take part in the next one.
        for (Activity* activity : c.active) activity->ForceStop();
    }
}

TEST_F(LauncherTest, ARocketGoesOffAtItsFirstContactWithAWall) {
    BuildLauncher(Rocket(), 0.0f);
    Wall(6.0f);
    Advance(0.05f);
    ASSERT_TRUE(player->UseOnce.Try());
    // At 20 m/s the rocket has gone about 2 m from its start at 0.5 m. It needs some 0.27 s to
    // reach the wall at 6 m, so the next 0.4 s cover the contact.
    Advance(0.1f);
    EXPECT_TRUE(detonations.empty()) << "on its way";
    Advance(0.4f);
    ASSERT_EQ(detonations.size(), 1u);
    // The position noted is that of the blast, at the rocket's middle. Its nose is 0.25 m ahead
    // and it covers 0.4 m in a step, so it need not be exactly at the wall's face.
    EXPECT_NEAR(detonations[0].z, 6.0f, 0.6f) << "where it met the wall";
    EXPECT_TRUE(runtime.FindObjectsOfType<Explosive>().empty()) << "and the rocket is gone";
}

TEST_F(LauncherTest, AShaftThatHitsNothingIsGoneAfterItsLifetimeWhileAStuckOneStays) {
    BuildRig();
    Wall(3.0f);
    Advance(0.05f);
    const engine::Handle<ShaftedProjectile> stuck(&Fly(Shaft(), 30.0f));
    // Launched past the wall, nothing lies ahead of it.
    const engine::Handle<ShaftedProjectile> missed(&Fly(Shaft(), 30.0f, 5.0f));
    Advance(0.1f);
    ASSERT_TRUE(stuck->IsStuck());
    ASSERT_TRUE(missed->IsFlying());
    EXPECT_FALSE(missed->IsDone());

    // The default lifetime is 10 s of flight; a step either side of it.
    Advance(9.8f);
    EXPECT_TRUE(missed) << "still in flight before its lifetime";
    Advance(0.2f);
    EXPECT_FALSE(missed) << "gone, trail and all, once it has flown its lifetime";
    // The stuck shaft is now 15 s old, well past the lifetime, which counts only for shafts still
    // in flight.
    Advance(5.0f);
    ASSERT_TRUE(stuck) << "a stuck shaft waits to be collected";
    EXPECT_TRUE(stuck->GetComponent<ItemPickup>()->InteractionEnabled());
}

TEST_F(LauncherTest, AFlyingShaftIsGoneBelowTheKillHeightAndWithoutALifetimeFliesOn) {
    struct Case {
        Projectile::FlightLimits flight;
        float fallSpeed;
        bool gone;
    };
    // Rows: falling through the kill height, gone though it has no lifetime;
    // flying level, and falling but staying above the kill height, both fly
    // on (a lifetime of 0 is none, not "at once").
    for (const Case c : {Case{{0.0f, 0.5f}, 5.0f, true}, Case{{0.0f, -100.0f}, 0.0f, false},
                         Case{{0.0f, -100.0f}, 5.0f, false}}) {
        BuildRig();
        Advance(0.05f);
        ShaftedProjectile& shaft = Fly(Shaft(), 20.0f);
        // The limits are changed on the spawned shaft before any time passes, so no step runs with
        // the default ones.
        shaft.GetSettings().Flight = c.flight;
        // Shafts have no gravity, so the fall speed stays constant and the height can be worked
        // out.
        shaft.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, -c.fallSpeed, 20.0f});
        const engine::Handle<ShaftedProjectile> handle(&shaft);
        Advance(0.1f);
        ASSERT_TRUE(handle) << "above the kill height yet";
        // Longer than the default lifetime of 10 s, so a 0 that was ignored in favour of the
        // default would show here.
        Advance(11.0f);
        EXPECT_EQ(!handle, c.gone) << c.flight.KillHeight << " " << c.fallSpeed;
        // The surviving shafts would otherwise fly on into the next row.
        if (handle) engine::Destroy(handle->GetGameObject());
    }
}

TEST_F(LauncherTest, ARocketThatMeetsNothingIsGoneUnexplodedAndABurningFuseStillGoesOff) {
    BuildRig();
    Advance(0.05f);
    engine::GameObject& armed = engine::Instantiate(*Rocket(), {0.0f, 1.6f, 0.0f});
    // 12 s of fuse outlast the 10 s lifetime, which is what sets the two rockets apart. Starting 5
    // m to the side keeps them from meeting.
    engine::GameObject& fused = engine::Instantiate(*Rocket(12.0f), {5.0f, 1.6f, 0.0f});
    const engine::Handle<Explosive> rocket(armed.GetComponent<Explosive>());
    const engine::Handle<Explosive> timed(fused.GetComponent<Explosive>());
    for (engine::GameObject* object : {&armed, &fused}) {
        object->GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, 20.0f});
        object->GetComponent<Explosive>()->Launch(player);
    }
    // The checks fall at 9.8, 10 and 12.1 s after the launch: before the lifetime ends, at its
    // end, and just after the fuse has burnt down.
    Advance(9.8f);
    EXPECT_TRUE(rocket);
    Advance(0.2f);
    EXPECT_FALSE(rocket) << "an armed rocket flies no longer than its lifetime";
    EXPECT_TRUE(detonations.empty()) << "and is not set off in the air";
    ASSERT_TRUE(timed) << "a lit fuse is its own end";
    Advance(2.1f);
    EXPECT_FALSE(timed);
    // Exactly one explosion in the whole test, the fused rocket's; the armed one was removed
    // without adding to the list.
    EXPECT_EQ(detonations.size(), 1u);
}

}  // namespace
}  // namespace Kestrel::testing
