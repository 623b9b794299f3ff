#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_Keys(keys) {
    // Stable, so keys sharing a time keep the order they were written in.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve curve{{timeStart, valueStart}, {timeEnd, valueEnd}};
    curve.m_Linear = true;
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Flat tangents at both keys are exactly an ease in and out.
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

void AnimationCurve::AddKey(float time, float value) {
    const Keyframe key{time, value};
    // After any existing key at the same time, matching the constructor's stable order.
    m_Keys.insert(std::upper_bound(m_Keys.begin(), m_Keys.end(), key, EarlierThan), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) {
        return 0.0f;
    }
    // NaN compares false with everything, so without this it would fall past the last key.
    if (std::isnan(time) || time <= m_Keys.front().time) {
        return m_Keys.front().value;
    }
    if (time >= m_Keys.back().time) {
        return m_Keys.back().value;
    }
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe{time, 0.0f}, EarlierThan);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // upper_bound guarantees a.time <= time < b.time, so the span is positive.
    float t = (time - a.time) / (b.time - a.time);
    if (!m_Linear) {
        // Cubic Hermite with zero tangents at both ends reduces to smoothstep.
        t = t * t * (3.0f - 2.0f * t);
    }
    return a.value + (b.value - a.value) * t;
}

}  // namespace engine
