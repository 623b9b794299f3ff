/*
 * Checks Quaternion against known turns, round trips and awkward inputs. Results are mostly
 * compared by what they do to vectors, because q and -q are the same rotation and several Euler
 * triples can describe one turn. The first tests fix the Euler order and signs, and the later ones
 * lean on Euler to build their inputs, so a failure there should be looked at first. Unit length
 * is checked separately wherever a builder could lose it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using mathtest::VectorNear;

// Two quaternions are the same rotation when they move every axis to the same place.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance) {
    // Where the three axes go determines a rotation completely. The first axis that disagrees
    // supplies the message, so the failure prints its two positions.
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        ::testing::AssertionResult result = VectorNear(a * axis, b * axis, tolerance);
        if (!result) {
            return result;
        }
    }
    return ::testing::AssertionSuccess();
}

// Tests the squared length, which avoids a square root. A NaN component makes the comparison
// false, so it is rejected as well.
bool IsUnit(Quaternion q) { return std::abs(Quaternion::Dot(q, q) - 1.0f) < 1e-5f; }

// Euler angles are in degrees, ordered pitch, yaw, roll as x, y, z. Expected is where the rotation
// sends the input.
struct RotationCase {
    const char* why;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Roll about z acts first, then pitch about x, then yaw about y. Single-axis cases fix the signs,
// and the two-axis cases are chosen so that swapping the order gives a different axis, not just a
// small error.
TEST(QuaternionEuler, FollowsLeftHandedAxesAndZxyOrder) {
    const RotationCase cases[] = {
        {"positive yaw turns forward toward right", {0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {"positive pitch looks down", {90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {"positive roll turns right toward up", {0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {"negative yaw turns forward toward left", {0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        // Roll first sends right to up, then pitch sends up to forward; pitch-first would give up.
        {"roll applies before pitch", {90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        // Pitch first sends forward down, where yaw leaves it; yaw-first would give right.
        {"pitch applies before yaw", {90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {"angles beyond a turn wrap", {0, 450, 0}, Vector3::Forward(), Vector3::Right()},
    };
    for (const RotationCase& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(IsUnit(q)) << c.why;
        EXPECT_TRUE(VectorNear(q * c.input, c.expected, 1e-5f)) << c.why;
    }
}

// The angles read back may differ from the input by whole turns, so both are stored.
struct EulerCase {
    const char* why;
    Vector3 input;
    Vector3 readBack;
};

TEST(QuaternionEuler, ReadsBackEachAngleInZeroTo360) {
    const EulerCase cases[] = {
        {"identity reads as zeros, not 360", {0, 0, 0}, {0, 0, 0}},
        {"plain angles come back unchanged", {10, 20, 30}, {10, 20, 30}},
        {"negative angles come back shifted by a turn", {-30, -45, -10}, {330, 315, 350}},
        {"angles over a turn come back reduced", {400, 725, 370}, {40, 5, 10}},
        {"a half-turn yaw stays 180", {0, 180, 0}, {0, 180, 0}},
        {"just below the gimbal limit still separates yaw and roll", {89, 30, 20}, {89, 30, 20}},
    };
    for (const EulerCase& c : cases) {
        const Vector3 back = Quaternion::Euler(c.input).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << c.why;
            // The upper end is strict: a tiny negative angle shifted by a turn can round to
            // exactly 360 and has to be brought back to 0.
            EXPECT_LT(back[i], 360.0f) << c.why;
            // The difference is taken around the circle, so 359.999 counts as close to 0. The
            // range itself is already covered by the two checks above.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], c.readBack[i]), 0.0f, 2e-3f) << c.why << " component " << i;
        }
    }
}

TEST(QuaternionEuler, GimbalLockReadsBackAnEquivalentRotation) {
    const Vector3 cases[] = {
        {90, 30, 0},    // looking straight down with a yaw
        {90, 30, 20},   // yaw and roll act about the same axis here and cannot be separated
        {-90, 0, 45},   // straight up, reads back with pitch 270
        {270, 200, 10}, // the same lock reached through a wrapped pitch
    };
    for (Vector3 input : cases) {
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 back = q.EulerAngles();
        // Adds both angle triples to any failure in this iteration, including those reported by
        // the helpers.
        SCOPED_TRACE(fmt::format("input ({}, {}, {}) read back ({}, {}, {})", input.x, input.y, input.z, back.x,
                                 back.y, back.z));
        ASSERT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
        // Brings the input pitch into the range that EulerAngles reports, so -90 becomes 270.
        const float pitch = Mathf::Repeat(input.x, 360.0f);
        // Pitch is the one angle still defined at the lock, but it is hard to recover: the sine of
        // 89.9 degrees is only about 1.5e-6 below 1, so slight rounding becomes a visible angle.
        // Hence the wide tolerance.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, pitch), 0.0f, 0.1f);
        // Yaw and roll can be traded against each other here, so the rebuilt rotation is compared
        // and not the angles.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f));
    }
}

TEST(QuaternionEuler, RandomRotationsSurviveTheRoundTrip) {
    // The fixed seed gives the same inputs on each run, so a failure can be reproduced.
    SeededRandomSource source(1234);
    for (int i = 0; i < 2000; ++i) {
        const Vector3 input(source.Value() * 720.0f - 360.0f, source.Value() * 720.0f - 360.0f,
                            source.Value() * 720.0f - 360.0f);
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 back = q.EulerAngles();
        // Angles cannot be compared directly, because a pitch beyond 90 reads back as another
        // triple: (120, 0, 0) is the same rotation as (60, 180, 180). An assert ends the test at
        // the first bad case instead of reporting up to 2000.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f))
            << fmt::format("({}, {}, {})", input.x, input.y, input.z);
    }
}

// Forward may have any non-zero length. Up is a hint and need not be perpendicular to forward.
struct LookCase {
    const char* why;
    Vector3 forward;
    Vector3 up;
};

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpClosestToTheHint) {
    const LookCase cases[] = {
        {"looking right", Vector3::Right(), Vector3::Up()},
        {"looking back", Vector3::Back(), Vector3::Up()},
        {"an oblique, unnormalised direction", {1, 2, 3}, Vector3::Up()},
        {"a tilted up hint", {0, 0, 5}, {1, 1, 0}},
        {"looking almost straight down", {0.001f, -1, 0}, Vector3::Up()},
    };
    for (const LookCase& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The rotated axis has length 1, so the requested direction, such as (1, 2, 3), must be
        // normalised before they can be compared.
        const Vector3 forward = c.forward.Normalized();
        const Vector3 up = q * Vector3::Up();
        EXPECT_TRUE(IsUnit(q)) << c.why;
        EXPECT_TRUE(VectorNear(q * Vector3::Forward(), forward, 1e-4f)) << c.why;
        // Closest to the hint: in the plane of forward and hint, perpendicular to forward, on the hint's side.
        EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-4f) << c.why;
        // The cross product is the normal of the plane through hint and forward. An up vector with
        // a part along it would mean the view had rolled.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, forward).Normalized()), 0.0f, 1e-4f) << c.why;
        // The two checks above also accept an upside-down result, so the side is tested too. When
        // looking almost straight down this product is only about 0.001, hence a bare comparison
        // with zero.
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << c.why;
    }
}

// A forward direction carries no information about roll, so the round trip works only for a
// rotation whose roll is 0.
TEST(QuaternionLookRotation, UndoesAnUnrolledEulerRotation) {
    const Quaternion q = Quaternion::Euler(30, 40, 0);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(q * Vector3::Forward()), q, 1e-4f));
}

TEST(QuaternionLookRotation, DegenerateInputsStayFinite) {
    // A zero vector has no direction to look in. The answer is exactly the identity, not a near
    // match.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // With forward parallel to up, their cross product is zero and gives no right axis, so
    // normalising it blindly would produce NaN. A different reference has to be chosen.
    for (Vector3 forward : {Vector3::Up(), Vector3::Down(), Vector3{0, 3, 0}}) {
        const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up());
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(VectorNear(q * Vector3::Forward(), forward.Normalized(), 1e-5f));
    }
    // Looking straight down should be a plain pitch, with the camera's up toward world forward.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0), 1e-5f));
}

TEST(QuaternionSlerp, HitsEndpointsAndHalvesTheArc) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 150, 5);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a, 1e-5f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b, 1e-5f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b, 1e-5f)) << "t is clamped";

    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    const float whole = Quaternion::Angle(a, b);
    // Half the angle to one end could also be met by a rotation off the arc. Having half to both
    // ends puts the midpoint on it.
    EXPECT_NEAR(Quaternion::Angle(a, mid), whole * 0.5f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(mid, b), whole * 0.5f, 1e-2f);

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f),
                             Quaternion::Euler(0, 45, 0), 1e-5f));
}

TEST(QuaternionSlerp, TakesTheShortWayForEitherSignOfTheTarget) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b with each component negated. Its dot product with a is negative, and
    // blending without flipping the sign would take the 270 degree way and give a yaw of -135 at
    // the middle.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0), 1e-5f));
    // Lerp and Slerp share an expected value because a normalised straight blend meets the arc at
    // its midpoint; at other values of t they differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0), 1e-5f));
}

// The inputs are 0.001 degrees apart, so their dot product rounds to 1 and the sine of the angle
// between them can come out as 0. The usual Slerp weights divide by that sine, so this case needs
// another path.
TEST(QuaternionSlerp, NearlyEqualInputsGiveAUnitResult) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 10.001f, 0);
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_TRUE(IsUnit(mid));
    EXPECT_TRUE(SameRotation(mid, a, 1e-4f));
}

TEST(QuaternionAngle, MeasuresTheRelativeTurn) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f) << "q and -q are one rotation";
    // The cosine of the half angle is only about 9.5e-8 below 1, which is one or two float steps.
    // An arccosine of the dot product could not resolve 0.05 degrees from that.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0.05f, 0)), 0.05f, 1e-3f)
        << "small angles keep their precision";
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-3f);
}

// The step limit is in degrees. With 500 allowed and just 90 to go, the result must stop at the
// target.
TEST(QuaternionRotateTowards, StepsWithoutOvershooting) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 10.0f)), 10.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500.0f), to, 1e-5f));
}

TEST(QuaternionFromTo, MapsOneDirectionOntoAnother) {
    const struct {
        const char* why;
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {"a quarter turn", Vector3::Forward(), Vector3::Right()},
        {"unnormalised inputs", {0, 0, 4}, {0, 2, 2}},
        {"opposite directions need a made-up axis", Vector3::Forward(), Vector3::Back()},
        {"opposite directions along x", Vector3::Right(), Vector3::Left()},
        {"same direction", Vector3::Up(), Vector3::Up()},
    };
    for (const auto& c : cases) {
        // For opposite directions many half turns are valid, as the cross product gives no axis.
        // So the test checks where from ends up and does not demand one particular rotation.
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(IsUnit(q)) << c.why;
        EXPECT_TRUE(VectorNear(q * c.from.Normalized(), c.to.Normalized(), 1e-5f)) << c.why;
    }
}

TEST(QuaternionInverse, UndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v(1.5f, -2, 0.25f);
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity(), 1e-5f));
    // Composition order: (a * b) * v applies b first.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch first sends forward down, and yaw leaves it there. The other order would send it
    // right, where pitch leaves it, so a swapped product cannot pass.
    EXPECT_TRUE(VectorNear((yaw * pitch) * Vector3::Forward(), yaw * (pitch * Vector3::Forward()), 1e-6f));
}

}  // namespace
}  // namespace engine
