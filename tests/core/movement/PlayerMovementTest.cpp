#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/vitals/PlayerVitals.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "MovementRig.h"

namespace Kestrel::testing {
namespace {

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Runs frames until the body touches down (a FallImpact arrives), at most `limit`.
void RunUntilLanding(MovementRig& rig, float dt = MovementRig::kFrame, int limit = 600) {
    const std::size_t before = rig.impacts.size();
    for (int i = 0; i < limit && rig.impacts.size() == before; ++i) rig.runtime.Frame(dt);
}

TEST(PlayerMovementJumpTest, AJumpTakesOffFromTheGroundWithTheSpeedThatReachesItsHeight) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0});
    rig.Settle();
    ASSERT_TRUE(rig.player->IsGrounded.Get());

    ASSERT_TRUE(rig.player->Jump.TryStart());
    // sqrt(2 × 20 m/s² × 1 m).
    EXPECT_NEAR(rig.movement->LocalVelocity().y, 6.325f, 0.01f);
    rig.runtime.AdvanceSeconds(0.3f);
    EXPECT_FALSE(rig.player->IsGrounded.Get());
    EXPECT_GT(rig.Feet(), 0.8f) << "near the apex of a 1 m jump";
    EXPECT_LT(rig.Feet(), 1.2f);
}

TEST(PlayerMovementJumpTest, AJumpIsRefusedInTheAirAndForAFewTenthsAfterEveryLanding) {
    MovementRig rig;
    rig.Floor();
    // Over 2 m up, out of reach of the snap to the ground at creation.
    rig.Body({0, 4, 0});
    rig.Frames(5);
    ASSERT_FALSE(rig.player->IsGrounded.Get());
    EXPECT_FALSE(rig.player->Jump.TryStart());
    EXPECT_LT(rig.movement->LocalVelocity().y, 0.0f) << "a refused jump leaves the fall alone";

    RunUntilLanding(rig);
    ASSERT_EQ(rig.impacts.size(), 1u);
    rig.runtime.AdvanceSeconds(0.25f);
    EXPECT_FALSE(rig.player->Jump.TryStart()) << "0.25 s after the landing";
    rig.runtime.AdvanceSeconds(0.1f);
    EXPECT_TRUE(rig.player->Jump.TryStart()) << "0.35 s after the landing";

    // The window opens again at the jump's own landing.
    RunUntilLanding(rig);
    ASSERT_EQ(rig.impacts.size(), 2u);
    rig.Frames(2);
    EXPECT_FALSE(rig.player->Jump.TryStart());
}

TEST(PlayerMovementJumpTest, AJumpPressedWhileCrouchedOnlyTriesToStandUp) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0}, MovementRig::WithCrouching());
    rig.Settle();
    ASSERT_TRUE(rig.player->Crouch.TryStart());

    // Too soon to stand: the press changes nothing.
    EXPECT_FALSE(rig.player->Jump.TryStart());
    EXPECT_TRUE(rig.player->Crouch.Active());

    rig.runtime.AdvanceSeconds(0.4f);
    EXPECT_FALSE(rig.player->Jump.TryStart());
    EXPECT_FALSE(rig.player->Crouch.Active()) << "the press stood the body up";
    EXPECT_FLOAT_EQ(rig.controller->Height(), 2.0f);
    EXPECT_NEAR(rig.movement->LocalVelocity().y, 0.0f, 0.01f) << "and did not jump";

    EXPECT_TRUE(rig.player->Jump.TryStart()) << "the next press jumps";
}

// A touch-down reports its speed, positive, whether the body jumped or fell;
// only a jump's velocity is cut to 1 m/s, so a jumping player does not skid.
TEST(PlayerMovementLandingTest, TouchDownSendsThePositiveSpeedAndLimitsOnlyAJumpsVelocity) {
    struct Case {
        const char* name;
        float startHeight;  // feet above the floor
        bool jump;
        float touchDownSpeed;
        bool limited;
    };
    const Case cases[] = {
        // sqrt(2 × 20 × 3.2): well above 1 m/s, kept after a plain fall.
        {"plain fall of 3.2 m", 3.2f, false, 11.31f, false},
        // A jump comes down about as fast as it went up.
        {"jump of 1 m", 0.0f, true, 6.32f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementRig rig;
        rig.Body({0, c.startHeight, 0});
        // Made after the body, so that the snap at creation does not find it.
        rig.Floor();
        if (c.jump) {
            rig.Settle();
            rig.impacts.clear();
            ASSERT_TRUE(rig.player->Jump.TryStart());
        }
        RunUntilLanding(rig);
        ASSERT_EQ(rig.impacts.size(), 1u);
        EXPECT_NEAR(rig.impacts[0], c.touchDownSpeed, 0.4f);
        EXPECT_FALSE(rig.player->Jump.Active());
        // The landing frame also damps the velocity by 8/60 of the way to rest.
        if (c.limited) {
            EXPECT_LE(rig.movement->LocalVelocity().Magnitude(), 1.0f);
        } else {
            EXPECT_GT(rig.movement->LocalVelocity().Magnitude(), 0.8f * c.touchDownSpeed);
        }
    }
}

// The player's vitals turn the touch-down speed into damage: nothing below
// 4 m/s, the whole health scale at 15 m/s, less the default resistance of 10%
// to generic damage. Each row falls for exactly 8 frames of a
// frame time chosen so that the speed at touch-down is the row's (4 and 15
// are exact in binary steps, 3.9 lands just short of 4).
TEST(PlayerMovementLandingTest, FallDamageFollowsTheTouchDownSpeedInThePlayersRig) {
    struct Case {
        float speed;
        float healthAfter;
    };
    const Case cases[] = {
        {3.9f, 100.0f},  // just under the least harmful speed
        {4.0f, 76.0f},   // the least harmful speed: 4/15 of the scale, 90% of it taken
        {15.0f, 10.0f},  // the top speed: the whole scale, 90% of it taken
    };
    constexpr int kFallFrames = 8;
    constexpr float kGravity = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        MovementRig rig;
        rig.Body({0, 20, 0});
        PlayerVitals& vitals = rig.controller->GetGameObject().AddComponent<PlayerVitals>();
        vitals.Settings().HealthRegeneration.Enabled = false;
        const float dt = c.speed / (kGravity * kFallFrames);
        // The body rests a skin above the floor; place the floor so that
        // touch-down falls in the frame after the 8th.
        const float drop = c.speed * c.speed / (2.0f * kGravity);
        rig.Floor(20.0f - drop - rig.controller->SkinWidth());
        RunUntilLanding(rig, dt, 20);
        ASSERT_EQ(rig.impacts.size(), 1u);
        EXPECT_NEAR(rig.impacts[0], c.speed, 1e-4f);
        EXPECT_NEAR(rig.player->Health.Get(), c.healthAfter, 0.01f);
    }
}

TEST(PlayerMovementRigTest, InThePlayersRigTheVitalsDecideWhetherARunStarts) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0});
    // Added after the movement, as in the player's rig: its tryer is set last.
    rig.controller->GetGameObject().AddComponent<PlayerVitals>();
    rig.Settle();
    // The movement alone wants 15 stamina; the vitals run on anything above 0.
    rig.player->Stamina.Set(10.0f);
    EXPECT_TRUE(rig.player->Run.TryStart());
}

TEST(PlayerMovementCrouchTest, StandingUpWaitsForTheCrouchToSettleAndForRoomOverhead) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0}, MovementRig::WithCrouching());
    rig.Settle();

    ASSERT_TRUE(rig.player->Crouch.TryStart());
    EXPECT_FLOAT_EQ(rig.controller->Height(), 1.0f);
    EXPECT_FLOAT_EQ(rig.controller->Center().y, 0.5f);
    rig.runtime.AdvanceSeconds(0.25f);
    EXPECT_FALSE(rig.player->Crouch.TryStop()) << "0.25 s after crouching";
    EXPECT_TRUE(rig.player->Crouch.Active());

    rig.runtime.AdvanceSeconds(0.25f);
    // Between the crouched head (1 m) and the standing one (2 m).
    engine::GameObject& ceiling = rig.Ceiling(1.6f);
    rig.Frames(1);
    EXPECT_FALSE(rig.player->Crouch.TryStop()) << "under the ceiling";
    EXPECT_TRUE(rig.player->Crouch.Active());
    EXPECT_FLOAT_EQ(rig.controller->Height(), 1.0f);

    engine::Destroy(ceiling);
    rig.Frames(1);
    EXPECT_TRUE(rig.player->Crouch.TryStop());
    EXPECT_FLOAT_EQ(rig.controller->Height(), 2.0f);
    EXPECT_FLOAT_EQ(rig.controller->Center().y, 1.0f);
    EXPECT_FALSE(rig.player->Crouch.TryStart()) << "not in the frame of standing up";
    rig.Frames(1);
    EXPECT_TRUE(rig.player->Crouch.TryStart()) << "from the next frame on";
}

TEST(PlayerMovementCrouchTest, ACrouchIsRefusedWhenDisabledInTheAirAndWhileRunning) {
    struct Case {
        const char* name;
        bool enabled;
        float startHeight;
        bool running;
    };
    const Case cases[] = {
        {"crouching off (the default)", false, 0.0f, false},
        {"airborne", true, 4.0f, false},
        {"running", true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementRig rig;
        rig.Floor();
        PlayerMovement::Settings settings;
        settings.Crouching.EnableCrouching = c.enabled;
        rig.Body({0, c.startHeight, 0}, settings);
        rig.Frames(10);
        if (c.running) rig.player->Run.ForceStart();
        EXPECT_FALSE(rig.player->Crouch.TryStart());
        EXPECT_FLOAT_EQ(rig.controller->Height(), 2.0f);
    }
}

// The step length starts at 0 and grows with time, so a grounded frame of no
// time used to divide 0 by 0; the velocity of such a frame is undefined too.
TEST(PlayerMovementTimeTest, FramesOfNoTimeLeaveTheStepCycleAndVelocityFinite) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0});
    // Already standing when the first frame comes (as after a spawn).
    rig.controller->Move({0, -0.5f, 0});
    ASSERT_TRUE(rig.controller->IsGrounded());
    for (int i = 0; i < 3; ++i) {
        rig.runtime.Frame(0.0f);
        EXPECT_TRUE(std::isfinite(rig.player->MoveCycle.Get()));
        EXPECT_TRUE(IsFinite(rig.player->Velocity.Get()));
    }

    rig.player->MoveInput.Set({0, 1});
    rig.runtime.AdvanceSeconds(1.0f);
    ASSERT_GT(rig.player->Velocity.Get().Magnitude(), 1.0f);
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 pausedAt = rig.controller->GetTransform().Position();
    rig.Frames(3);
    EXPECT_TRUE(std::isfinite(rig.player->MoveCycle.Get()));
    EXPECT_EQ(rig.player->Velocity.Get(), engine::Vector3::Zero());
    EXPECT_NEAR(engine::Vector3::Distance(rig.controller->GetTransform().Position(), pausedAt), 0.0f, 1e-4f);
}

TEST(PlayerMovementSetUpTest, AControllerWithoutASlopeLimitIsRejected) {
    engine::LogCapture log;
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 4, 0}, {}, 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "slope limit"), 1);
    EXPECT_FALSE(rig.movement->IsEnabled());
    rig.Frames(10);
    EXPECT_FLOAT_EQ(rig.Feet(), 4.0f) << "a disabled movement moves nothing";
}

// Contacts from the side or from above must not pass for the ground: a wall
// would read as a 90 degree slope, a ceiling as 180.
TEST(PlayerMovementGroundTest, OnlyContactsBelowTheBodySetTheGroundNormal) {
    struct Case {
        const char* name;
        std::function<void(MovementRig&)> arrange;
        engine::CollisionFlags touched;
    };
    const Case cases[] = {
        {"falling along a wall while pushing into it",
         [](MovementRig& rig) {
             rig.Box("Wall", {1.0f, 3, 0}, {1, 10, 10});  // face at x = 0.5, a hair beyond the skin
             rig.Body({0, 4, 0});
             rig.player->MoveInput.Set({1, 0});
         },
         engine::CollisionFlags::Sides},
        {"jumping into a low ceiling",
         [](MovementRig& rig) {
             rig.Ceiling(2.4f);
             rig.Body({0, 0, 0});
             rig.Settle();
             ASSERT_TRUE(rig.player->Jump.TryStart());
         },
         engine::CollisionFlags::Above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementRig rig;
        rig.Floor();
        c.arrange(rig);
        bool touched = false;
        int framesWithAnotherNormal = 0;
        for (int i = 0; i < 120 && !(touched && rig.player->IsGrounded.Get()); ++i) {
            rig.Frames(1);
            touched = touched || engine::HasFlags(rig.movement->LastCollisionFlags(), c.touched);
            const engine::Vector3 normal = rig.movement->GroundNormal();
            if (normal != engine::Vector3::Zero() && normal.y < 0.99f) ++framesWithAnotherNormal;
        }
        EXPECT_TRUE(touched) << "the obstacle was never touched";
        EXPECT_EQ(framesWithAnotherNormal, 0);
        EXPECT_GT(rig.movement->GroundNormal().y, 0.99f) << "the floor after touch-down";
    }
}

TEST(PlayerMovementGroundTest, AMoveInputWalksAtTheGroundSpeedAndCountsSteps) {
    MovementRig rig;
    rig.Floor();
    rig.Body({0, 0, 0});
    int steps = 0;
    rig.player->MoveCycleEnded.AddListener(Callback<>::Keyed(&steps, [&steps] { ++steps; }));
    rig.Settle();
    EXPECT_FALSE(rig.player->Walk.Active()) << "standing still never walks";

    rig.player->MoveInput.Set({0, 1});
    rig.runtime.AdvanceSeconds(3.0f);
    EXPECT_TRUE(rig.player->Walk.Active());
    EXPECT_NEAR(rig.player->Velocity.Get().z, 2.5f, 0.05f);
    EXPECT_GT(steps, 2);
    EXPECT_GE(rig.player->MoveCycle.Get(), 0.0f);
    EXPECT_LE(rig.player->MoveCycle.Get(), 1.0f);

    rig.player->MoveInput.Set({0, 0});
    rig.Frames(1);
    EXPECT_FALSE(rig.player->Walk.Active());
    rig.runtime.AdvanceSeconds(1.0f);
    EXPECT_NEAR(rig.player->Velocity.Get().Magnitude(), 0.0f, 0.01f);
}

// A ramp rising along +Z from z = 2, `degrees` steep, standing on the floor.
void Ramp(float degrees) {
    const engine::Quaternion tilt = engine::Quaternion::Euler(-degrees, 0, 0);
    engine::GameObject& ramp = engine::GameObject::Create("Ramp");
    // Puts the top face's near edge (local (0, 0.5, -10)) at (0, 0, 2).
    ramp.GetTransform().SetPosition(engine::Vector3(0, 0, 2) - tilt * engine::Vector3(0, 0.5f, -10));
    ramp.GetTransform().SetRotation(tilt);
    // Posed before the collider joins the world, so that the snap at creation sees it there.
    ramp.AddComponent<engine::BoxCollider>().SetSize({6, 1, 20});
}

TEST(PlayerMovementGroundTest, WithSlidingOnTheBodySlidesDownOnlySlopesSteeperThanTheThreshold) {
    struct Case {
        float degrees;
        bool slides;
    };
    const Case cases[] = {
        {40.0f, true},   // steeper than 32 degrees, still walkable for the controller
        {20.0f, false},  // gentle enough to stand on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        MovementRig rig;
        rig.Floor();
        Ramp(c.degrees);
        PlayerMovement::Settings settings;
        settings.Sliding.EnableSliding = true;
        // Over the ramp, 4 m along it; the snap at creation puts the body on it.
        rig.Body({0, 4.0f * std::tan(c.degrees * engine::Mathf::Deg2Rad) + 0.5f, 6}, settings);
        rig.Frames(5);
        ASSERT_TRUE(rig.player->IsGrounded.Get());
        const float startZ = rig.controller->GetTransform().Position().z;
        rig.runtime.AdvanceSeconds(0.5f);
        const float travelled = startZ - rig.controller->GetTransform().Position().z;
        if (c.slides) {
            EXPECT_GT(travelled, 0.5f);
        } else {
            EXPECT_NEAR(travelled, 0.0f, 0.05f);
        }
    }
}

}  // namespace
}  // namespace Kestrel::testing
