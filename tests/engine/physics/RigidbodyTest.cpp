/*
 * Runs Rigidbody through real simulation steps and compares the outcome with figures worked out by
 * hand. A test builds a small scene with the fixture's helpers, changes the body, advances fixed
 * steps and reads position and velocity back; some pushes are read back before a step has run. The
 * two parameterised suites feed rows of input and expected velocity to one test body. The
 * determinism test stays outside the fixture, because its helper creates and ends a Runtime of its
 * own on both runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, BodyFallsUnderGravityAndComesToRestOnTheGround) {
    Ground();
    Rigidbody& ball = Ball("Ball", {0, 5, 0});

    // Bullet integrates velocity first, then position: after n steps of dt
    // the drop is g dt^2 n (n + 1) / 2.
    const int n = 25;
    Steps(n);
    const float dt = Time::FixedDeltaTime;
    // With a 0.02 s step, 25 steps drop the ball 9.81 * 0.0004 * 325, about 1.275, so y is near
    // 3.725 and the speed near 4.905.
    EXPECT_NEAR(ball.Position().y, 5.0f - 9.81f * dt * dt * n * (n + 1) / 2.0f, 1e-3f);
    EXPECT_NEAR(ball.Velocity().y, -9.81f * dt * n, 1e-3f);
    EXPECT_EQ(ball.GetTransform().Position(), ball.Position());

    // The whole fall of 4.5 m takes just under a second, about 48 steps, so 200 more leave time to
    // settle.
    Steps(200);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_LT(ball.Velocity().Magnitude(), 0.05f);
    EXPECT_NEAR(ball.Position().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ColliderOffsetFromTheBodyRestsOnItsOwnBottom) {
    Ground();
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({0, 3, 0});
    crate.AddComponent<BoxCollider>().SetCenter({0, 1, 0});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    EXPECT_TRUE(Near(body.CenterOfMass(), {0, 1, 0}, 1e-5f)) << "the mass sits in the collider by default";

    // The box's bottom starts 3.5 above the ground and lands in under a second; 150 steps are 3 s.
    Steps(150);
    // The box spans object y + 0.5 .. + 1.5, so resting on y = 0 puts the object at -0.5.
    EXPECT_NEAR(crate.GetTransform().Position().y, -0.5f, 0.02f);
    EXPECT_NEAR(body.WorldCenterOfMass().y, 0.5f, 0.02f);
}

struct ForceRow {
    const char* why;
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, mass 2 kg, push of 10 along +X
};

class ForceModeTest : public PhysicsScene, public ::testing::WithParamInterface<ForceRow> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesAmount) {
    const ForceRow& row = GetParam();
    Rigidbody& body = Ball("Ball", {0, 10, 0});
    // The mass must differ from 1, or the modes could not be told apart: at 1 kg Force and
    // Acceleration would both give 0.2, Impulse and VelocityChange both 10.
    body.SetMass(2.0f);
    body.SetUseGravity(false);
    body.AddForce({10, 0, 0}, row.mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, row.expectedSpeed, 1e-4f) << row.why;
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f) << row.why;
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, row.expectedSpeed, 1e-4f) << row.why << ": a push lasts one step";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ForceModeTest,
    ::testing::Values(ForceRow{"Force: 10 N / 2 kg for 0.02 s", ForceMode::Force, 0.1f},
                      ForceRow{"Acceleration: 10 m/s2 for 0.02 s, mass ignored", ForceMode::Acceleration, 0.2f},
                      ForceRow{"Impulse: 10 N s / 2 kg", ForceMode::Impulse, 5.0f},
                      ForceRow{"VelocityChange: 10 m/s, mass ignored", ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, KinematicBodyIgnoresForces) {
    Rigidbody& body = Ball("Ball", {0, 10, 0});
    body.SetIsKinematic(true);
    // Gravity stays on here. A dynamic body would move 1 m along X in the five steps, far beyond
    // the tolerance.
    body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_TRUE(Near(body.Position(), {0, 10, 0}, 1e-6f)) << "neither the push nor gravity moves it";
}

TEST_F(RigidbodyTest, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
    Rigidbody& body = Ball("Ball", {0, 10, 0});
    body.SetUseGravity(false);
    // A quarter turn about X lays the body's Y axis along the world's Z axis, so a torque wrongly
    // applied in world space would spin it about Y and fail.
    const Quaternion tilt = Quaternion::Euler(90, 0, 0);
    body.SetRotation(tilt);
    body.AddRelativeTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body.AngularVelocity(), tilt * Vector3(0, 2, 0), 1e-4f));

    // The body already spins at 2, so the step has to bring an existing spin down to the new
    // limit.
    body.SetMaxAngularVelocity(1.0f);
    Steps(1);
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 1.0f, 1e-4f) << "spin is capped";
}

struct ExplosionRow {
    const char* why;
    Vector3 offset;  // of the body's centre from the explosion
    float upwardsModifier;
    Vector3 expectedVelocity;  // VelocityChange of 10 with radius 4
};

class ExplosionTest : public PhysicsScene, public ::testing::WithParamInterface<ExplosionRow> {};

TEST_P(ExplosionTest, PushFallsOffLinearlyToZeroAtTheRadius) {
    const ExplosionRow& row = GetParam();
    const Vector3 center(0, 5, 0);
    Rigidbody& body = Ball("Ball", center + row.offset);
    body.SetUseGravity(false);
    // The strength is 10 * (1 - distance / 4), measured to the body's centre: at distance 1 it is
    // 7.5. Measured to the ball's near surface, 0.5 away, it would be 8.75. No step runs, so the
    // velocity must change within the call.
    body.AddExplosionForce(10.0f, center, 4.0f, row.upwardsModifier, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body.Velocity(), row.expectedVelocity, 1e-4f)) << row.why;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExplosionTest,
    ::testing::Values(
        ExplosionRow{"a quarter of the way out: three quarters of the push", {1, 0, 0}, 0.0f, {7.5f, 0, 0}},
        ExplosionRow{"half way out: half the push", {0, 0, -2}, 0.0f, {0, 0, -5.0f}},
        ExplosionRow{"at the radius: nothing", {4, 0, 0}, 0.0f, {0, 0, 0}},
        ExplosionRow{"beyond the radius: nothing", {0, 0, 6}, 0.0f, {0, 0, 0}},
        // Direction from 1 m below the centre: (2, 1, 0) / sqrt(5); strength
        // still from the true distance of 2 m.
        ExplosionRow{"the upwards modifier tilts the push up", {2, 0, 0}, 1.0f,
                     Vector3(2, 1, 0) * (5.0f / std::sqrt(5.0f))}));

TEST_F(RigidbodyTest, TeleportingASleepingBodyMovesItAndWakesIt) {
    Ground();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    Steps(300);
    // If the ball were still awake, the checks below would say nothing about waking.
    ASSERT_TRUE(ball.IsSleeping());
    ball.GetTransform().SetPosition({3, 4, 0});
    // One step of gravity lowers the ball by about 0.004, so y between 3.9 and 4 means it was
    // placed first and then simulated.
    Steps(1);
    EXPECT_FALSE(ball.IsSleeping());
    EXPECT_NEAR(ball.Position().x, 3.0f, 1e-4f);
    EXPECT_LT(ball.Position().y, 4.0f);
    EXPECT_GT(ball.Position().y, 3.9f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBodyInTheWay) {
    GameObject& pusher = Box("Pusher", {-2, 0.5f, 0});
    Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    ball.SetUseGravity(false);

    // The target moves 0.05 a step, so 40 steps cover the 2 m from -2 to 0. The box reaches the
    // ball about half way.
    for (int i = 1; i <= 40; ++i) {
        kinematic.MovePosition({-2 + 0.05f * i, 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(kinematic.Velocity().x, 0.05f / Time::FixedDeltaTime, 1e-2f);
    // With the box at 0, its half width plus the ball's radius puts the ball at 1 or beyond; 0.9
    // allows for slight overlap.
    EXPECT_GT(ball.Position().x, 0.9f) << "the ball was pushed ahead of the box";
}

// Drops eight turned, off-centre boxes and spheres in a runtime that lives only for this call. The
// poses are returned by value because the bodies end with the runtime.
std::vector<Vector3> RunPile() {
    Runtime runtime;
    GameObject& ground = GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) {
        GameObject& object = GameObject::Create("Body");
        object.GetTransform().SetPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
        object.GetTransform().SetRotation(Quaternion::Euler(10.0f * i, 7.0f * i, 0));
        if (i % 2 == 0) {
            object.AddComponent<BoxCollider>();
        } else {
            object.AddComponent<SphereCollider>();
        }
        bodies.push_back(&object.AddComponent<Rigidbody>());
    }
    runtime.Advance(150, Time::FixedDeltaTime);
    std::vector<Vector3> poses;
    // Two entries go in for a body, position then facing direction, so body i's position is at 2 *
    // i; the last body's, at 14, starts at 8.7.
    for (Rigidbody* body : bodies) {
        poses.push_back(body->Position());
        poses.push_back(body->Rotation() * Vector3::Forward());
    }
    return poses;
}

TEST(RigidbodyDeterminismTest, SameSceneGivesTheSamePosesRunAfterRun) {
    const std::vector<Vector3> first = RunPile();
    const std::vector<Vector3> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "entry " << i;  // exactly, not nearly
    }
    // The pile did something worth comparing.
    EXPECT_LT(first[2 * 7].y, 1.0f + 1.1f * 7 - 1.0f);
}

}  // namespace
}  // namespace engine::testing
