/*
 * Checks the scalar Mathf helpers: angle wrapping, repeat and ping-pong, conversion to int,
 * interpolation, stepping and damped smoothing. The larger groups run a table of cases whose text
 * is attached to the assertions, so a failure names the case. The smoothing tests instead feed
 * each result and its velocity back into the next call, because their rules concern a whole run of
 * frames. Exact comparison is used where a result must land on a given value, such as a clamped
 * end, and a tolerance where rounding is expected. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Angles are in degrees. The expected value is the signed turn that takes current to target, so
// 350 to 10 is +20.
struct AngleCase {
    const char* why;
    float current;
    float target;
    float expected;
};

// 720 to -725 is a raw difference of -1445; adding four turns (1440) leaves -5. Both half-turn
// cases, 0 to 180 and 0 to -180, must give +180, so callers get one fixed sign when the two ways
// round are equally long.
TEST(MathfDeltaAngle, TakesTheShortWayRoundInMinus180To180) {
    const AngleCase cases[] = {
        {"across zero going down", 10, 350, -20},
        {"across zero going up", 350, 10, 20},
        {"negative current", -190, 0, -170},
        {"negative target", 0, -90, -90},
        {"several turns apart", 720, -725, -5},
        {"exactly opposite lands on +180", 0, 180, 180},
        {"opposite from below", 0, -180, 180},
        {"target a turn and a half away", 0, 540, 180},
        {"same angle", 45, 405, 0},
    };
    for (const AngleCase& c : cases) {
        const float delta = Mathf::DeltaAngle(c.current, c.target);
        EXPECT_NEAR(delta, c.expected, 1e-4f) << c.why;
        EXPECT_GE(delta, -180.0f) << c.why;
        EXPECT_LE(delta, 180.0f) << c.why;
    }
}

// The result is not folded back into one turn: halfway from 350 to 10 is 350 + 20 * 0.5 = 360,
// which Repeat then brings to 0.
TEST(MathfLerpAngle, CrossesTheWrapTheShortWay) {
    EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.25f), 355.0f, 1e-4f);
    // With t held at 1 the answer is 350 + 20 = 370, not 10. Callers that need a value below 360
    // must wrap it themselves.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 5.0f), 370.0f, 1e-4f) << "t is clamped";
}

// One input pair with the answers of both functions, so the two can be compared side by side.
struct WrapCase {
    const char* why;
    float t;
    float length;
    float repeat;
    float pingPong;
};

// For t = -1 and length 3, floor(-1 / 3) is -1, so Repeat gives -1 + 3 = 2; a truncating remainder
// would give -1. Ping-pong has a period of twice the length: -1 wraps to 5 within 6, and 5 is one
// step short of the end on the way back, giving 1.
TEST(MathfRepeatPingPong, WrapNegativesByFloor) {
    const WrapCase cases[] = {
        {"inside the range", 1.5f, 3, 1.5f, 1.5f},
        {"one length past", 4, 3, 1, 2},
        {"just below zero wraps to the top", -1, 3, 2, 1},
        {"a whole negative length", -3, 3, 0, 3},
        {"ping pong is symmetric about zero", -4, 3, 2, 2},
        {"at the turning point", 3, 3, 0, 3},
        {"many lengths negative", -10.5f, 2, 1.5f, 1.5f},
    };
    for (const WrapCase& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.why;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.why;
    }
    // Rounding would push this to the top of the range; it must not escape it.
    const float tiny = Mathf::Repeat(-1e-9f, 360.0f);
    // Floats near 360 are about 3e-5 apart, so 360 - 1e-9 cannot be stored and becomes 360. That
    // is why the upper bound is inclusive here, and why code that indexes by this result must
    // allow for the length itself.
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LE(tiny, 360.0f);
}

// Rounding halves away from zero would turn 0.5 into 1 and 2.5 into 3, so those rows tell the two
// rules apart. The large value catches an implementation that adds 0.5 and floors: 8388609.5 has
// no float and would round to 8388610.
TEST(MathfRoundToInt, RoundsHalvesToEven) {
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.5f, 0},   {1.5f, 2},     {2.5f, 2},     {3.5f, 4},  // halves go to the even neighbour
        {-0.5f, 0},  {-1.5f, -2},   {-2.5f, -2},               // ...on both sides of zero
        {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3},  {-2.4f, -2}, // non-halves round to nearest
        {8388609.0f, 8388609},                                 // above 2^23 every float is whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    }
}

TEST(MathfToInt, FloorCeilAndSaturation) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
    // Out-of-range values would be undefined behaviour in a plain cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    // NaN compares false with any limit, so a range check alone does not catch it. The agreed
    // answer is 0.
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// At t = 1.5 the unclamped form runs on to 2 + 4 * 1.5 = 8, while Lerp stops at 6. For the
// reversed range, (5 - 6) / (2 - 6) = 0.25.
TEST(MathfLerp, ClampsAndInverts) {
    EXPECT_EQ(Mathf::Lerp(2, 6, 1.5f), 6.0f);
    EXPECT_EQ(Mathf::Lerp(2, 6, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 6, 1.5f), 8.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 6, 5), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(6, 2, 5), 0.25f) << "a reversed range still measures from a";
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f) << "an empty range must not divide by zero";
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 10), 0.0f);
}

// The third argument is the largest step allowed. From 9 to 10 one unit remains, less than the
// step of 3, so the target itself is returned, and the same holds when coming from 11.
TEST(MathfMoveTowards, NeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(11, 10, 3), 10.0f);
    // Angles step across the wrap rather than the long way round.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // Only 15 degrees remain, less than the step of 30. Walking up from 355 would end at 370, so
    // the exact comparison with 10 shows that the target is returned as it was passed in.
    EXPECT_EQ(Mathf::MoveTowardsAngle(355, 10, 30), 10.0f) << "arrives on the caller's target value";
}

// With the usual cubic 3t^2 - 2t^3, an input of 0.1 gives 0.028 and 0.9 gives 0.972, which is what
// the last two checks rely on.
TEST(MathfSmoothStep, EasesBetweenEnds) {
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 0), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 1), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 7), 4.0f);
    EXPECT_LT(Mathf::SmoothStep(0, 1, 0.1f), 0.1f) << "starts slower than linear";
    EXPECT_GT(Mathf::SmoothStep(0, 1, 0.9f), 0.9f) << "finishes slower than linear";
}

TEST(MathfSmoothDamp, SettlesOnTheTargetWithoutOvershoot) {
    const struct {
        const char* why;
        float start;
        float target;
        float smoothTime;
        float deltaTime;
    } cases[] = {
        {"upward at 60 fps", 0, 10, 0.25f, 1.0f / 60.0f},
        {"downward", 5, -3, 0.25f, 1.0f / 60.0f},
        {"a step far longer than the smoothing time", 0, 1, 0.05f, 0.5f},
        {"a zero smoothing time", 0, 1, 0.0f, 1.0f / 60.0f},
    };
    for (const auto& c : cases) {
        float value = c.start;
        float velocity = 0.0f;
        // The velocity is updated by each call and must be carried to the next one. At 60 fps, 600
        // frames are ten seconds, far longer than any smoothing time in the table.
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.deltaTime);
            ASSERT_TRUE(std::isfinite(value) && std::isfinite(velocity)) << c.why;
            // Both factors have the same sign while the value is still on the starting side, so
            // one test serves both directions. Going from 5 to -3, a value of -3.1 gives -0.1 * 8
            // = -0.8 and fails. The small negative bound leaves room for rounding.
            ASSERT_GE((value - c.target) * (c.start - c.target), -1e-6f) << c.why << ": crossed the target";
            if (frame == 0) {
                EXPECT_NE(value, c.start) << c.why << ": the first step moves";
            }
        }
        EXPECT_NEAR(value, c.target, 1e-4f) << c.why;
    }
}

// A velocity worked out as distance over time would be 0 / 0 here. The starting velocity is
// non-zero so that resetting it would also be noticed.
TEST(MathfSmoothDamp, ZeroStepChangesNothing) {
    const float targets[] = {5.0f, 1.0f, -5.0f};  // above, equal to and below the current value
    for (float target : targets) {
        float velocity = 2.0f;
        EXPECT_EQ(Mathf::SmoothDamp(1.0f, target, velocity, 0.3f, 0.0f), 1.0f) << target;
        EXPECT_EQ(velocity, 2.0f) << target;
    }
}

TEST(MathfSmoothDamp, MaxSpeedCapsTheStep) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 0.02f;
    for (int frame = 0; frame < 200; ++frame) {
        // At 4 units per second a step of 0.02 may cover 0.08, or 0.084 with the slack. The target
        // is 1000 away, so the limit matters from the start.
        const float next = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, dt, 4.0f);
        // A little slack: the spring eases toward the limit rather than clamping each step.
        ASSERT_LE(next - value, 4.0f * dt * 1.05f) << frame;
        value = next;
    }
    // A value that never moved would satisfy the limit above, so progress is checked separately.
    EXPECT_GT(value, 0.0f);
}

TEST(MathfSmoothDampAngle, ChasesTheShortWayAcrossTheWrap) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
        // This bound works because the angle climbs from 350 towards 370 without being folded into
        // one turn. The final check uses DeltaAngle for the same reason.
        ASSERT_GE(angle, 350.0f) << "went the long way round at frame " << frame;
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

// The allowed gap grows with the operands: 0.5 is negligible beside a million, while 0.001 beside
// 1 is not. Around zero it shrinks so far that 1e-6 already counts as different.
TEST(MathfApproximately, ScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

// Zero gives 1 rather than 0, so multiplying by the sign does not wipe out a value.
TEST(MathfSign, TreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

}  // namespace
}  // namespace engine
