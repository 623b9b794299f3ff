/*
 * Tests the easing curves mostly through properties they must share: fixed ends, mirrored ease-in
 * and ease-out, and symmetric ease-in-out. Known points, the bounce's seams and types outside the
 * list cover what those properties miss, and a last table covers Advance, which moves a progress
 * value and eases it. The loops reach curves by index, so they depend on the order of EasingType:
 * from QuadraticEaseIn on, each family takes three places, as in, out and in-out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/easing/EasingFunctions.h"

namespace Kestrel {
namespace {

constexpr float kTolerance = 1e-5f;

EasingType TypeAt(int index) { return static_cast<EasingType>(index); }

TEST(EasingFunctionsTest, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < kEasingTypeCount; ++i) {
        EXPECT_NEAR(EasingFunctions::Evaluate(0.0f, TypeAt(i)), 0.0f, kTolerance) << "curve " << i;
        EXPECT_NEAR(EasingFunctions::Evaluate(1.0f, TypeAt(i)), 1.0f, kTolerance) << "curve " << i;
    }
}

// Each family's ease-out is its ease-in turned half a turn, so the two must
// satisfy Out(t) = 1 - In(1 - t); a wrong sign or constant in either breaks it.
TEST(EasingFunctionsTest, EaseOutMirrorsEaseInOfTheSameFamily) {
    const float samples[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    // A step of 3 goes from one family's ease-in to the next, and in + 1 is the matching ease-out.
    // For the quadratic at t = 0.3, In(0.7) = 0.49, so Out(0.3) must be 0.51. A curve inserted out
    // of this order would pair the wrong functions.
    for (int in = static_cast<int>(EasingType::QuadraticEaseIn); in < kEasingTypeCount; in += 3) {
        for (float t : samples) {
            EXPECT_NEAR(EasingFunctions::Evaluate(t, TypeAt(in + 1)),
                        1.0f - EasingFunctions::Evaluate(1.0f - t, TypeAt(in)), kTolerance)
                << "family starting at " << in << ", t " << t;
        }
    }
}

// An ease-in-out is symmetric about its midpoint.
TEST(EasingFunctionsTest, EaseInOutIsPointSymmetric) {
    // Samples below 0.5 are enough, because each is paired with 1 - t from the other half.
    const float samples[] = {0.05f, 0.2f, 0.45f};
    for (int inOut = static_cast<int>(EasingType::QuadraticEaseInOut); inOut < kEasingTypeCount; inOut += 3) {
        const EasingType type = TypeAt(inOut);
        // Follows from the symmetry: at the midpoint both halves of the sum are the same value, so
        // twice it is 1.
        EXPECT_NEAR(EasingFunctions::Evaluate(0.5f, type), 0.5f, kTolerance) << "curve " << inOut;
        for (float t : samples) {
            EXPECT_NEAR(EasingFunctions::Evaluate(t, type) + EasingFunctions::Evaluate(1.0f - t, type), 1.0f,
                        kTolerance)
                << "curve " << inOut << ", t " << t;
        }
    }
}

TEST(EasingFunctionsTest, CurvesPassThroughKnownPoints) {
    struct Case {
        const char* why;
        EasingType type;
        float t;
        float expected;
    };
    // The expected values come from the formulas: the cube eased out is 1 - 0.5^3 = 0.875, the
    // circle is sqrt(1 - 0.25), and back is t^3 - t * sin(pi * t), which at a half gives 0.125 -
    // 0.5 = -0.375.
    const Case cases[] = {
        {"a square at a half", EasingType::QuadraticEaseIn, 0.5f, 0.25f},
        {"a cube at a half, eased out", EasingType::CubicEaseOut, 0.5f, 0.875f},
        {"the fourth power at a half", EasingType::QuarticEaseIn, 0.5f, 0.0625f},
        {"the fifth power at a half", EasingType::QuinticEaseIn, 0.5f, 0.03125f},
        {"a sine's quarter turn at a half", EasingType::SineEaseOut, 0.5f, 0.70710678f},
        {"exponential halfway is 2^-5", EasingType::ExponentialEaseIn, 0.5f, 0.03125f},
        {"a circle's quarter at a half", EasingType::CircularEaseOut, 0.5f, 0.8660254f},
        {"the first bounce lands at 4/11", EasingType::BounceEaseOut, 4.0f / 11.0f, 1.0f},
        {"back dips below 0 before it rises", EasingType::BackEaseIn, 0.5f, 0.125f - 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EasingFunctions::Evaluate(c.t, c.type), c.expected, kTolerance) << c.why;
    }
}

// The bounce is four parabolas; a wrong coefficient shows as a jump at a seam.
TEST(EasingFunctionsTest, BounceIsContinuousAtItsSeams) {
    for (float seam : {4.0f / 11.0f, 8.0f / 11.0f, 9.0f / 10.0f}) {
        // The nearest float below the seam, so the two calls straddle it and any real difference
        // between them is a jump rather than the curve's slope.
        const float below = EasingFunctions::Evaluate(std::nextafter(seam, 0.0f), EasingType::BounceEaseOut);
        const float above = EasingFunctions::Evaluate(seam, EasingType::BounceEaseOut);
        EXPECT_NEAR(below, above, 1e-4f) << "seam " << seam;
    }
}

TEST(EasingFunctionsTest, ATypeOutsideTheListIsLinear) {
    // One value above the list and one below it; both must hand t back unchanged, where a
    // quadratic, for instance, would give 0.09.
    EXPECT_FLOAT_EQ(EasingFunctions::Evaluate(0.3f, static_cast<EasingType>(31)), 0.3f);
    EXPECT_FLOAT_EQ(EasingFunctions::Evaluate(0.3f, static_cast<EasingType>(-1)), 0.3f);
}

TEST(EasingFunctionsTest, AdvanceStepsAndClampsProgress) {
    struct Case {
        const char* why;
        float start;
        float duration;
        float delta;
        bool reverse;
        float expected;
    };
    // A step is delta / duration, so 0.5 / 2 = 0.25 moves 0.5 to 0.75 or back to 0.25, and 0.9 +
    // 0.5 is cut to 1. A duration of 0 or less cannot be divided by sensibly and jumps to the end
    // that the direction points to.
    const Case cases[] = {
        {"a quarter of the duration", 0.5f, 2.0f, 0.5f, false, 0.75f},
        {"reversing steps back", 0.5f, 2.0f, 0.5f, true, 0.25f},
        {"past the end stays at 1", 0.9f, 1.0f, 0.5f, false, 1.0f},
        {"a reverse step below 0 stays at 0", 0.1f, 1.0f, 0.5f, true, 0.0f},
        {"no duration completes at once", 0.2f, 0.0f, 0.01f, false, 1.0f},
        {"no duration, reversing, goes straight back to 0", 0.8f, 0.0f, 0.01f, true, 0.0f},
        {"a negative duration completes too", 0.2f, -1.0f, 0.01f, false, 1.0f},
    };
    for (const Case& c : cases) {
        float t = c.start;
        // Advance updates t in place and returns the eased value. The two are checked apart: t
        // stays linear, while the quadratic result is its square, such as 0.5625 for 0.75.
        const float eased = EasingFunctions::Advance(t, c.duration, c.delta, c.reverse, EasingType::QuadraticEaseIn);
        EXPECT_FLOAT_EQ(t, c.expected) << c.why;
        EXPECT_FLOAT_EQ(eased, c.expected * c.expected) << c.why;
    }
}

}  // namespace
}  // namespace Kestrel
