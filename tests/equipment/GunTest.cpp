/*
 * Fires hitscan guns on a built rig and checks what reaches the target, what is broadcast, how the
 * spread is worked out and how fire modes change. A test edits the gun's setup first, because the
 * rig is built from it, then places a wall, lets the physics world take it in, holds a slot and
 * pulls the trigger through the player. The results are read from two sides: the wall's recorded
 * events and damages, and the hits and shot count gathered once CountShots has been called.
 */
#include <gtest/gtest.h>

#include "tests/equipment/EquipmentTestKit.h"
#include "tests/equipment/HitRecorder.h"

namespace Kestrel::testing {
namespace {

class GunTest : public EquipmentTest {
protected:
    HitRecorder& Wall(float distance) { return RecordingWall(runtime, distance); }
    // One frame for the physics world to take in new colliders.
    void Settle() { Advance(0.05f); }
};

TEST_F(GunTest, DamageAndPushFallOffWithDistance) {
    const HitscanModules::HitscanImpact impact;
    struct Case {
        float distance;
        float damage;
    };
    // At 120 of 150 m the curve is read at 0.8, where it is 0.5, so 15 becomes 7.5. Distances
    // beyond the range or below zero are held to the curve's ends.
    for (const Case c : {Case{0.0f, 15.0f}, Case{120.0f, 7.5f}, Case{150.0f, 0.0f}, Case{400.0f, 0.0f},
                         Case{-5.0f, 15.0f}}) {
        EXPECT_NEAR(impact.GetDamageAtDistance(c.distance, 150.0f), c.damage, 1e-4f) << c.distance;
        EXPECT_NEAR(impact.GetImpulseAtDistance(c.distance, -150.0f), c.damage, 1e-4f) << "the maximum's sign is dropped";
    }
    EXPECT_NEAR(impact.GetDamageAtDistance(3.0f, 0.0f), 15.0f, 1e-4f) << "no range reads the curve's start, not NaN";
}

TEST_F(GunTest, AHitGivesTheReceiverABulletEventAndTheTargetItsDamage) {
    // 20 differs from the default maximum of 15, so the test also shows that the gun's own setup
    // is used.
    setups["Pistol"].shooting.RayImpact.m_MaxDamage = 20.0f;
    BuildRig();
    HitRecorder& wall = Wall(30.0f);
    Settle();
    Hold(0);
    CountShots();
    ASSERT_TRUE(player->UseOnce.Try());
    ASSERT_EQ(wall.events.size(), 1u);
    const HealthEventData& event = wall.events[0];
    // 30 of 150 m: the curve from 1 at 0 toward 0.5 at 0.8.
    const float expected = 20.0f * HitscanModules::HitscanImpact{}.m_DistanceCurve.Evaluate(30.0f / 150.0f);
    EXPECT_NEAR(event.Delta(), -expected, 0.05f);
    EXPECT_EQ(event.DamageType(), DamageType::Bullet);
    EXPECT_EQ(event.Source().Get(), player);
    ASSERT_EQ(wall.damages.size(), 1u);
    EXPECT_NEAR(wall.damages[0], expected, 0.05f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].collider) << "the broadcast names what the ray hit";
    // From the near plane, where the ray starts.
    EXPECT_NEAR(hits[0].distance, 30.0f - worldCamera->NearClipPlane(), 0.05f);
}

TEST_F(GunTest, AShotgunFiresEveryRayWithItsOwnSpreadAndImpulse) {
    setups["Shotgun"].shooting.RayCount = 8;
    // A constant curve gives the first shot its full spread of 5, with no string needed to build
    // it up.
    setups["Shotgun"].shooting.SpreadOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 5.0f);
    BuildRig();
    HitRecorder& wall = Wall(10.0f);
    Settle();
    Hold(3);
    CountShots();
    ASSERT_TRUE(player->UseOnce.Try());
    EXPECT_EQ(shots, 8) << "one broadcast per ray";
    ASSERT_EQ(wall.events.size(), 8u);
    const float impulse = HitscanModules::HitscanImpact{}.GetImpulseAtDistance(10.0f, 150.0f);
    int scattered = 0;
    for (const HealthEventData& event : wall.events) {
        EXPECT_NEAR(event.HitImpulse(), impulse * 8.0f, impulse * 0.2f) << "each event carries eight times its ray's push";
        // Counts hits more than 1 cm to the side of the centre line. Two of the eight may land
        // closer by chance without failing the test.
        if (std::abs(event.HitPoint().x) > 0.01f) ++scattered;
    }
    EXPECT_GE(scattered, 6) << "the rays spread";
    EXPECT_EQ(Loaded(), 7) << "one shell per shot, whatever the rays";
}

TEST_F(GunTest, AMissBroadcastsTheRaysFarEndForTheTracer) {
    setups["Pistol"].shooting.MaxDistance = 80.0f;
    // With no spread the ray runs exactly along the view, so its far end can be worked out from
    // the camera alone.
    setups["Pistol"].shooting.SpreadOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    BuildRig();
    Hold(0);
    CountShots();
    ASSERT_TRUE(player->UseOnce.Try());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].collider);
    const engine::Vector3 eye = worldCamera->GetTransform().Position();
    const engine::Vector3 forward = worldCamera->GetTransform().Forward();
    // The range is counted from the near plane, where the ray starts, so seen from the eye the end
    // lies that much beyond 80 m.
    const engine::Vector3 farEnd = eye + forward * (worldCamera->NearClipPlane() + 80.0f);
    EXPECT_NEAR((hits[0].point - farEnd).Magnitude(), 0.0f, 0.05f) << "along the ray, not at the origin";
    EXPECT_FLOAT_EQ(hits[0].distance, 80.0f);
}

TEST_F(GunTest, TheSpreadGrowsAlongAStringAndWithTheStance) {
    setups["Rifle"].shooting.SpreadOverTime = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    BuildRig();
    Hold(1);
    Gun* gun = HeldGun();
    struct Case {
        const char* stance;
        Activity* activity;
        float factor;
    };
    EXPECT_NEAR(gun->CurrentSpread(), 1.0f, 1e-4f) << "standing, no string";
    const Case cases[] = {
        {"jumping", &player->Jump, 1.5f}, {"running", &player->Run, 0.95f},
        {"crouching", &player->Crouch, 0.95f}, {"walking", &player->Walk, 0.95f}};
    for (const Case& c : cases) {
        // Each stance is tried alone and then with aiming, which multiplies by a further 0.8:
        // jumping gives 1.5 and then 1.2. Both are stopped again so that no factor carries over
        // into the next row.
        c.activity->ForceStart();
        EXPECT_NEAR(gun->CurrentSpread(), c.factor, 1e-4f) << c.stance;
        player->Aim.ForceStart();
        EXPECT_NEAR(gun->CurrentSpread(), c.factor * 0.8f, 1e-4f) << c.stance << " and aiming";
        player->Aim.ForceStop();
        c.activity->ForceStop();
    }
    // Jumping wins over running.
    player->Jump.ForceStart();
    player->Run.ForceStart();
    EXPECT_NEAR(gun->CurrentSpread(), 1.5f, 1e-4f);
    player->Jump.ForceStop();
    player->Run.ForceStop();

    ASSERT_TRUE(player->UseOnce.Try());
    // One single use and fourteen continuous ones make fifteen. The 0.11 s steps are long enough
    // for the next shot and short enough to keep the string going.
    for (int i = 0; i < 14; ++i) {
        Advance(0.11f);
        ASSERT_TRUE(player->UseContinuously.Try());
    }
    // Fifteen shots of thirty: half-way along the flat-tangent curve from 1 to 3.
    EXPECT_NEAR(gun->CurrentSpread(), 2.0f, 1e-3f);
}

TEST_F(GunTest, FireModesCycleThroughTheOfferedOnesAndLiveInTheItem) {
    struct Case {
        std::int32_t offered;
        std::vector<std::int32_t> sequence;
        const char* why;
    };
    // The numbers are the mode flags. Starting from SemiAuto, 2, the next higher offered flag is
    // taken, wrapping round to the lowest: with all four offered that gives 4, 8, 1 and then 2
    // again.
    const Case cases[] = {
        {Weapon::SemiAuto | Weapon::FullAuto, {8, 2, 8}, "single and automatic"},
        {Weapon::Safety | Weapon::SemiAuto | Weapon::Burst | Weapon::FullAuto, {4, 8, 1, 2}, "all four in order"},
        {Weapon::SemiAuto, {2, 2}, "a single offered mode never changes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setups["Pistol"].fire.Modes = c.offered;
        BuildRig();
        Hold(0);
        Gun* gun = HeldGun();
        for (const std::int32_t expected : c.sequence) {
            const bool changed = player->ChangeFireMode.Try();
            // The change is refused only in the last row, where SemiAuto is the sole mode offered;
            // coming back to SemiAuto from another mode counts as a change.
            EXPECT_EQ(changed, expected != Weapon::SemiAuto || c.offered != Weapon::SemiAuto);
            EXPECT_FALSE(player->UseOnce.Try()) << "uses wait 0.3 s after a change, made or refused";
            EXPECT_FALSE(player->ChangeFireMode.Try()) << "and so does the next change";
            EXPECT_EQ(gun->SelectedFireMode.Get(), expected);
            // Just past the 0.3 s wait, so the next round's change is not refused for coming too
            // early.
            Advance(0.31f);
        }
        EXPECT_EQ(static_cast<std::int32_t>(InSlot(0)->GetProperty(ItemPropertyNames::FireMode)->GetFloat().Current()),
                  c.sequence.back())
            << "the item keeps the mode";
    }
    EXPECT_EQ(Gun().GetNextFireMode(0), 0) << "no mode stays no mode";
}

TEST_F(GunTest, TheModeSurvivesSwitchingAway) {
    BuildRig();
    Hold(1);
    ASSERT_TRUE(player->ChangeFireMode.Try());
    ASSERT_EQ(HeldGun()->SelectedFireMode.Get(), Weapon::SemiAuto);
    // Taking up another slot and coming back makes the gun read its mode again, which must come
    // from the item and not fall back to the rifle's automatic start.
    Hold(0);
    Hold(1);
    EXPECT_EQ(HeldGun()->SelectedFireMode.Get(), Weapon::SemiAuto);
    EXPECT_TRUE(HeldGun()->RepeatWhileHeld());
}

}  // namespace
}  // namespace Kestrel::testing
