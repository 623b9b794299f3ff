#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {
namespace {

// Float-to-int conversion of an out-of-range value is undefined; saturate instead.
int ToIntSaturated(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr float kLow = static_cast<float>(std::numeric_limits<int>::min());
    // INT_MAX is not representable as a float; the nearest float above is 2^31.
    constexpr float kHighExclusive = 2147483648.0f;
    if (value <= kLow) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kHighExclusive) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

// The float and int overloads share one rule. Unlike std::clamp it is
// defined for min above max as well (tested against min first).
template <typename T>
T ClampOf(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

}  // namespace

float Clamp(float value, float min, float max) { return ClampOf(value, min, max); }

int Clamp(int value, int min, int max) { return ClampOf(value, min, max); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxDelta) {
        // Land exactly on the caller's target, not on an equivalent angle a turn away.
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Repeat(float t, float length) {
    // Rounding can land a hair outside the range (e.g. -1e-9 wraps to exactly length).
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // A zero step would divide by zero below and report a NaN velocity.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap approximation of exp(-x), accurate enough for the step sizes a frame loop uses.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // The approximation can carry past the target; stop there instead of oscillating.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

int RoundToInt(float value) {
    // Under the default rounding mode (to nearest), nearbyint rounds halves to even.
    return ToIntSaturated(std::nearbyint(value));
}

int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }

int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }

}  // namespace engine::Mathf
