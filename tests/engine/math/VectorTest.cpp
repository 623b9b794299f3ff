/*
 * Checks the vector types against values worked out by hand: directions, angles, projections, and
 * the helpers that blend or step from one vector to another. The tests share no fixture or state,
 * so they can run in any order. The movement tests feed a result back in as the next input, as a
 * frame loop would, and check both the path taken and the end point. Zero vectors and zero time
 * steps appear throughout, because there a plain formula would divide by zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using mathtest::VectorNear;

TEST(VectorNormalized, ReturnsZeroBelowTheThresholdAndUnitAbove) {
    // The rows close in on the cut-off from both sides. 5e-6 on three axes has a length of about
    // 8.7e-6 and must give zero, while a length of 2e-5 must already give a full unit vector.
    const struct {
        const char* why;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {"far below the threshold", {1e-6f, 0, 0}, Vector3::Zero()},
        {"spread over axes, still below", {5e-6f, 5e-6f, 5e-6f}, Vector3::Zero()},
        {"just above the threshold is still a direction", {0, 2e-5f, 0}, Vector3::Up()},
        {"an ordinary vector", {3, 0, -4}, {0.6f, 0, -0.8f}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(VectorNear(c.input.Normalized(), c.expected, 1e-6f)) << c.why;
    }
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_NEAR(Vector2(3, 4).Normalized().Magnitude(), 1.0f, 1e-6f);
}

TEST(VectorCross, IsLeftHandedWithTheAxes) {
    // These pairs are cyclic turns of one rule, and each gives a different output axis, so a
    // flipped sign in a single component makes one of them fail.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorAngle, IsUnsignedAndStaysAccurateAtTheExtremes) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f, 1e-4f);
    // The second vector has length 3, so the angle must not depend on the lengths.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), {0, 0, -3}), 180.0f, 1e-4f);
    // The cosine of this angle is only 5e-9 below 1, which a float cannot tell from 1. Taking acos
    // of the dot product would therefore return 0 instead of about 0.0057 degrees.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * 57.29578f, 1e-5f) << "tiny angles keep precision";
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
}

TEST(VectorSignedAngle, SignFollowsTheTurnAboutTheAxis) {
    // Positive yaw turns forward toward right, so the signed angle about up must agree with it.
    for (float yaw : {-170.0f, -45.0f, -1.0f, 1.0f, 30.0f, 170.0f}) {
        // A yaw of 30 gives about (0.5, 0, 0.866).
        const Vector3 to = Quaternion::Euler(0, yaw, 0) * Vector3::Forward();
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), to, Vector3::Up()), yaw, 1e-3f) << yaw;
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), to, Vector3::Down()), -yaw, 1e-3f)
            << "flipping the axis flips the sign, yaw " << yaw;
    }
    // An axis off the rotation plane still decides the sign by which side it is on.
    EXPECT_GT(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), {0.3f, 1, 0.2f}), 0.0f);
}

TEST(VectorProjectOnPlane, RemovesExactlyTheNormalComponent) {
    // Two of the normals are not unit length, so the projection has to divide by the squared
    // length. For (1, 2, -3) the dot product with v is -21 and the squared length 14, which leaves
    // (5.5, 1, 2.5) on the plane.
    const Vector3 normals[] = {Vector3::Up(), {0, 5, 0}, {1, 2, -3}};
    const Vector3 v(4, -2, 7);
    for (Vector3 normal : normals) {
        const Vector3 onPlane = Vector3::ProjectOnPlane(v, normal);
        EXPECT_NEAR(Vector3::Dot(onPlane, normal), 0.0f, 1e-4f) << "result lies in the plane";
        // A zero cross product means that the removed part is parallel to the normal.
        EXPECT_NEAR(Vector3::Cross(v - onPlane, normal).Magnitude(), 0.0f, 1e-4f) << "only the normal part is removed";
    }
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v) << "a zero normal defines no plane to project onto";
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
}

TEST(VectorReflect, MirrorsAboutTheNormal) {
    // The part along the normal is -1; subtracting it twice turns y from -1 to 1 and leaves x
    // alone.
    EXPECT_TRUE(VectorNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}, 1e-6f));
    EXPECT_TRUE(VectorNear(Vector3::Reflect(Vector3::Forward(), Vector3::Back()), Vector3::Back(), 1e-6f));
}

TEST(VectorMoveTowards, ArrivesExactlyAndNeverOvershoots) {
    const Vector3 target(3, -4, 12);  // 13 from the origin
    Vector3 current = Vector3::Zero();
    float previousDistance = Vector3::Distance(current, target);
    int steps = 0;
    // The cap of 100 ends the loop if the target is never hit exactly.
    while (current != target && steps < 100) {
        current = Vector3::MoveTowards(current, target, 2.5f);
        const float distance = Vector3::Distance(current, target);
        ASSERT_LT(distance, previousDistance) << "every step gets closer";
        previousDistance = distance;
        ++steps;
    }
    EXPECT_EQ(current, target) << "lands on the target, not near it";
    // Five full steps cover 12.5 units and the sixth covers the last 0.5.
    EXPECT_EQ(steps, 6) << "13 units at 2.5 a step";
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target) << "already there stays put";

    const Vector2 flat = Vector2::MoveTowards({0, 0}, {0, 1}, 5.0f);
    EXPECT_EQ(flat, Vector2(0, 1));
}

TEST(VectorClampMagnitude, ShortensOnlyLongVectors) {
    EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}, 1e-6f));
    EXPECT_EQ(Vector3::ClampMagnitude({1, 1, 0}, 2.0f), Vector3(1, 1, 0));
    EXPECT_NEAR(Vector2::ClampMagnitude({6, 8}, 5.0f).Magnitude(), 5.0f, 1e-5f);
}

TEST(VectorSlerp, InterpolatesDirectionAndLength) {
    // Halfway between lengths 1 and 3 is 2, at 45 degrees. A straight blend would give (0.5, 0,
    // 1.5) instead, with a length of about 1.58.
    const Vector3 mid = Vector3::Slerp(Vector3::Right(), Vector3::Forward() * 3.0f, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::Right()), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::Forward()), 45.0f, 1e-3f);

    const Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f) << "opposite directions still swing round, not through zero";
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::Right()), 0.0f, 1e-5f);
}

TEST(VectorSmoothDamp, ReachesTheTargetAndIgnoresAZeroStep) {
    const Vector3 target(10, -5, 2);
    Vector3 current = Vector3::Zero();
    Vector3 velocity = Vector3::Zero();
    // 240 frames are 4 seconds, more than 13 times the smoothing time of 0.3. The velocity has to
    // carry over from call to call.
    for (int frame = 0; frame < 240; ++frame) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(Vector3::Dot(current, target.Normalized()), target.Magnitude() + 1e-4f) << "overshot at " << frame;
    }
    EXPECT_TRUE(VectorNear(current, target, 1e-3f));

    // A velocity other than zero shows that a step of no time leaves it as it was.
    Vector3 moving(1, 2, 3);
    const Vector3 before = current;
    const Vector3 stepped = Vector3::SmoothDamp(current, target, moving, 0.3f, 0.0f);
    EXPECT_EQ(stepped, before);
    EXPECT_EQ(moving, Vector3(1, 2, 3));
}

TEST(VectorSmoothDamp, RespectsMaxSpeed) {
    Vector3 current = Vector3::Zero();
    Vector3 velocity = Vector3::Zero();
    const float dt = 0.02f;
    // At 5 units a second, 2 seconds cover about 10 of the 100 units, so the limit matters for the
    // whole run.
    for (int frame = 0; frame < 100; ++frame) {
        const Vector3 next = Vector3::SmoothDamp(current, {100, 0, 0}, velocity, 0.1f, dt, 5.0f);
        // A little slack: the spring eases into the limit rather than clamping each step.
        ASSERT_LE(Vector3::Distance(next, current), 5.0f * dt * 1.05f) << frame;
        current = next;
    }
}

}  // namespace
}  // namespace engine
