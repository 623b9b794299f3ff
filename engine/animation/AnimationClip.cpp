/*
 * Stores a clip's events and curves in the form playback needs: events sorted by time, so those
 * passed in one step fire in order, and at most one curve per path and channel. The length is
 * floored in the constructor because Animator::Tick divides by it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_Name(std::move(name)), m_Length(std::max(length, 0.001f)), m_Loop(loop) {}

AnimationEvent& AnimationClip::AddEvent(float normalizedTime, std::string function) {
    AnimationEvent event;
    event.time = Mathf::Clamp01(normalizedTime);
    event.function = std::move(function);
    // After any event at the same time, so events at one instant keep the order they were added in.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    return *m_Events.insert(at, std::move(event));
}

void AnimationClip::SetCurve(std::string path, TransformChannel channel, AnimationCurve curve) {
    for (TransformCurve& existing : m_Curves) {
        if (existing.path == path && existing.channel == channel) {
            // Overwriting in place keeps the pair unique, so FindCurve can stop at its first
            // match.
            existing.curve = std::move(curve);
            return;
        }
    }
    m_Curves.push_back({std::move(path), channel, std::move(curve)});
}

// The pointer leads into m_Curves, so a later SetCurve that adds a curve may invalidate it.
const AnimationCurve* AnimationClip::FindCurve(const std::string& path, TransformChannel channel) const {
    for (const TransformCurve& existing : m_Curves) {
        if (existing.path == path && existing.channel == channel) return &existing.curve;
    }
    return nullptr;
}

}  // namespace engine
