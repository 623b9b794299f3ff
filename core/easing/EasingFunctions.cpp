/*
 * Computes the easing curves in double and hands back floats. Evaluate reads a curve at the given
 * t, while Advance first moves the caller's t and then evaluates there; progress lives with the
 * caller and nothing is kept here. Only Advance clamps t. Evaluate passes it on as given, and
 * CircularEaseIn at 1.1, for one, takes the root of a negative number and yields NaN.
 */
#include "core/easing/EasingFunctions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrel {
namespace {

// Worked in double so that the ends land on 0 and 1 within float precision.
constexpr double kPi = std::numbers::pi;
// The elastic curves swing through 13 quarter turns.
constexpr double kElasticFrequency = 13.0 * kPi / 2.0;

// Dips below 0 before rising: t = 0.5 gives 0.125 - 0.5 = -0.375, and at 1 the sine is practically
// 0, which leaves 1.
double Back(double t) { return t * t * t - t * std::sin(t * kPi); }

// Four parabolas that meet at height 1. The first reaches 121 * (16 / 121) / 16 = 1 at t = 4/11;
// the second falls to 0.7 at 6/11 and is back at 1 at 8/11. Changing one piece alone makes the
// curve jump at a seam.
double BounceOut(double t) {
    if (t < 4.0 / 11.0) return 121.0 * t * t / 16.0;
    if (t < 8.0 / 11.0) return 363.0 / 40.0 * t * t - 99.0 / 10.0 * t + 17.0 / 5.0;
    if (t < 9.0 / 10.0) return 4356.0 / 361.0 * t * t - 35442.0 / 1805.0 * t + 16061.0 / 1805.0;
    return 54.0 / 5.0 * t * t - 513.0 / 25.0 * t + 268.0 / 25.0;
}

double Ease(double t, EasingType type) {
    // Mirrored progress: 1 - curve(f) turns an ease-in into its ease-out and the other way round.
    const double f = 1.0 - t;
    switch (type) {
        case EasingType::Linear: return t;

        case EasingType::QuadraticEaseIn: return t * t;
        case EasingType::QuadraticEaseOut: return -t * (t - 2.0);
        // Both halves give 0.5 at t = 0.5, so the switch between them does not show.
        case EasingType::QuadraticEaseInOut: return t < 0.5 ? 2.0 * t * t : -2.0 * t * t + 4.0 * t - 1.0;

        case EasingType::CubicEaseIn: return t * t * t;
        case EasingType::CubicEaseOut: return std::pow(t - 1.0, 3) + 1.0;
        case EasingType::CubicEaseInOut: return t < 0.5 ? 4.0 * t * t * t : 0.5 * std::pow(2.0 * t - 2.0, 3) + 1.0;

        case EasingType::QuarticEaseIn: return std::pow(t, 4);
        // An even power loses the sign of t - 1, so it is subtracted from 1, where the cubic and
        // quintic add 1.
        case EasingType::QuarticEaseOut: return 1.0 - std::pow(t - 1.0, 4);
        case EasingType::QuarticEaseInOut: return t < 0.5 ? 8.0 * std::pow(t, 4) : 1.0 - 8.0 * std::pow(t - 1.0, 4);

        case EasingType::QuinticEaseIn: return std::pow(t, 5);
        case EasingType::QuinticEaseOut: return std::pow(t - 1.0, 5) + 1.0;
        case EasingType::QuinticEaseInOut:
            return t < 0.5 ? 16.0 * std::pow(t, 5) : 0.5 * std::pow(2.0 * t - 2.0, 5) + 1.0;

        case EasingType::SineEaseIn: return std::sin((t - 1.0) * kPi / 2.0) + 1.0;
        case EasingType::SineEaseOut: return std::sin(t * kPi / 2.0);
        case EasingType::SineEaseInOut: return 0.5 * (1.0 - std::cos(t * kPi));

        case EasingType::CircularEaseIn: return 1.0 - std::sqrt(1.0 - t * t);
        case EasingType::CircularEaseOut: return std::sqrt((2.0 - t) * t);
        case EasingType::CircularEaseInOut:
            return t < 0.5 ? 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * t * t))
                           : 0.5 * (std::sqrt(-(2.0 * t - 3.0) * (2.0 * t - 1.0)) + 1.0);

        // The power alone would give 2^-10, about 0.001, at t = 0, so that end is set by hand.
        case EasingType::ExponentialEaseIn: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case EasingType::ExponentialEaseOut: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case EasingType::ExponentialEaseInOut:
            if (t == 0.0 || t == 1.0) return t;
            return t < 0.5 ? 0.5 * std::pow(2.0, 20.0 * t - 10.0) : 1.0 - 0.5 * std::pow(2.0, 10.0 - 20.0 * t);

        // Thirteen quarter turns end on a crest, sin(13 * pi / 2) = 1, so the curve finishes at 1
        // * 2^0 = 1.
        case EasingType::ElasticEaseIn: return std::sin(kElasticFrequency * t) * std::pow(2.0, 10.0 * (t - 1.0));
        case EasingType::ElasticEaseOut:
            return std::sin(-kElasticFrequency * (t + 1.0)) * std::pow(2.0, -10.0 * t) + 1.0;
        case EasingType::ElasticEaseInOut:
            return t < 0.5 ? 0.5 * std::sin(kElasticFrequency * 2.0 * t) * std::pow(2.0, 10.0 * (2.0 * t - 1.0))
                           : 0.5 * (std::sin(-kElasticFrequency * 2.0 * t) * std::pow(2.0, -10.0 * (2.0 * t - 1.0)) +
                                    2.0);

        case EasingType::BackEaseIn: return Back(t);
        case EasingType::BackEaseOut: return 1.0 - Back(f);
        case EasingType::BackEaseInOut: return t < 0.5 ? 0.5 * Back(2.0 * t) : 0.5 * (1.0 - Back(2.0 - 2.0 * t)) + 0.5;

        case EasingType::BounceEaseIn: return 1.0 - BounceOut(f);
        case EasingType::BounceEaseOut: return BounceOut(t);
        case EasingType::BounceEaseInOut:
            return t < 0.5 ? 0.5 * (1.0 - BounceOut(1.0 - 2.0 * t)) : 0.5 * BounceOut(2.0 * t - 1.0) + 0.5;
    }
    // Reached only by a number that has no case above. Leaving out a default label lets compilers
    // warn about an enumerator without a case.
    return t;
}

}  // namespace

float EasingFunctions::Evaluate(float t, EasingType type) { return static_cast<float>(Ease(t, type)); }

float EasingFunctions::Advance(float& t, float duration, float delta, bool reverse, EasingType type) {
    if (duration > 0.0f) {
        // With t = 0.4, duration 2 and delta 0.5, t becomes 0.65, or 0.15 when reversing.
        t = std::clamp(t + (reverse ? -delta : delta) / duration, 0.0f, 1.0f);
    } else {
        t = reverse ? 0.0f : 1.0f;
    }
    return Evaluate(t, type);
}

}  // namespace Kestrel
