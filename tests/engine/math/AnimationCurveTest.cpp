/*
 * Checks that AnimationCurve turns a list of time and value keys into a value for any time asked.
 * Between keys it follows a cubic whose tangents are flat by default, or a straight line when
 * built with Linear; outside them it holds the nearest end value. The tests compare against values
 * that can be worked out by hand, or against properties such as symmetry and rising order. The
 * last one covers input where plain interpolation would divide by zero or spread NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyEvaluatesToZero) {
    const AnimationCurve curve;
    EXPECT_EQ(curve.Length(), 0);
    for (float t : {-1.0f, 0.0f, 3.0f}) {
        EXPECT_EQ(curve.Evaluate(t), 0.0f);
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    const AnimationCurve curve{{1, 4}, {3, -2}, {5, 8}};
    EXPECT_EQ(curve.Evaluate(-100), 4.0f);
    EXPECT_EQ(curve.Evaluate(1), 4.0f);
    EXPECT_EQ(curve.Evaluate(5), 8.0f);
    EXPECT_EQ(curve.Evaluate(1e6f), 8.0f);
    // With a single key there is no segment to interpolate, and its value holds on both sides.
    const AnimationCurve single{{2, 7}};
    EXPECT_EQ(single.Evaluate(0), 7.0f);
    EXPECT_EQ(single.Evaluate(9), 7.0f);
}

TEST(AnimationCurve, PassesThroughEveryKey) {
    const AnimationCurve curve{{0, 1}, {0.5f, 3}, {2, -1}, {2.25f, 0}};
    for (const Keyframe& key : curve.Keys()) {
        EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << key.time;
    }
}

TEST(AnimationCurve, FlatTangentSegmentsEaseInAndOut) {
    const AnimationCurve curve{{2, 10}, {6, 30}};
    EXPECT_FLOAT_EQ(curve.Evaluate(4), 20.0f) << "the midpoint of a flat-tangent segment is the mean";
    for (float offset : {0.3f, 1.0f, 1.7f}) {
        // Point symmetry about the midpoint, which any flat-tangent cubic has.
        EXPECT_NEAR(curve.Evaluate(2 + offset) + curve.Evaluate(6 - offset), 40.0f, 1e-4f) << offset;
    }
    // Flat tangents: the slope vanishes at both keys, so a small step barely moves the value.
    const float h = 1e-2f;
    // For the flat cubic 3s² - 2s³, h = 0.01 in a segment of length 4 gives s = 0.0025 and a rise
    // of about 0.000375, a slope of 0.0375. A straight line would have slope 5.
    EXPECT_LT((curve.Evaluate(2 + h) - 10.0f) / h, 0.1f);
    EXPECT_LT((30.0f - curve.Evaluate(6 - h)) / h, 0.1f);
    // At a quarter of the way the cubic gives 0.15625 of the rise of 20, so about 13.1, where a
    // straight line would be at 15.
    EXPECT_LT(curve.Evaluate(3), 15.0f) << "slower than a straight line at the start";

    float previous = curve.Evaluate(2);
    for (float t = 2.1f; t <= 6.0f; t += 0.1f) {
        const float value = curve.Evaluate(t);
        EXPECT_GE(value, previous) << "flat tangents cannot overshoot between rising keys, t = " << t;
        previous = value;
    }
}

TEST(AnimationCurve, EaseInOutIsFlatAndConstantIsFlatEverywhere) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    const AnimationCurve constant = AnimationCurve::Constant(0, 10, 3.5f);
    for (float t : {-1.0f, 0.0f, 4.2f, 10.0f, 11.0f}) {
        EXPECT_EQ(constant.Evaluate(t), 3.5f);
    }
}

TEST(AnimationCurve, LinearInterpolatesStraight) {
    const AnimationCurve curve = AnimationCurve::Linear(1, 0, 5, 8);
    for (float t : {1.5f, 2.0f, 3.0f, 4.75f}) {
        // The line rises 8 over 4 units of time, so its slope is 2 from the key at t = 1; t = 3
        // gives 4.
        EXPECT_NEAR(curve.Evaluate(t), 2.0f * (t - 1.0f), 1e-5f) << t;
    }
    EXPECT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_EQ(curve.Evaluate(6), 8.0f);
}

TEST(AnimationCurve, KeepsKeysSortedHoweverTheyArrive) {
    // The keys arrive unsorted in the constructor, then in the middle, at the front and at the
    // end, so each place of insertion is covered.
    AnimationCurve curve{{3, 30}, {1, 10}};
    curve.AddKey(2, 20);
    curve.AddKey(0, 0);
    curve.AddKey(4, 40);
    ASSERT_EQ(curve.Length(), 5);
    for (int i = 1; i < curve.Length(); ++i) {
        EXPECT_LT(curve.Keys()[i - 1].time, curve.Keys()[i].time);
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15.0f);
    EXPECT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_EQ(curve.Evaluate(10), 40.0f);
}

TEST(AnimationCurve, AwkwardTimesGiveFiniteValues) {
    // Two keys at one time make a zero-length segment, a classic divide by zero.
    AnimationCurve step{{0, 0}, {1, 5}};
    step.AddKey(1, 9);
    step.AddKey(2, 9);
    const float atStep = step.Evaluate(1);
    // Either key's value is accepted at the shared time; the test doesn't settle which one wins.
    EXPECT_TRUE(atStep == 5.0f || atStep == 9.0f) << atStep;
    // The largest float below 1 lands at the very end of the segment before the step, as near to
    // the zero-length one as a time can get.
    EXPECT_TRUE(std::isfinite(step.Evaluate(std::nextafter(1.0f, 0.0f))));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so range checks on the time don't catch it by
    // themselves; the result must still be finite.
    EXPECT_TRUE(std::isfinite(step.Evaluate(nan)));
}

}  // namespace
}  // namespace engine
