// An animation clip: a length, a loop flag, events at normalised times and
// keyframed curves posing named transforms under the animator (found by name
// anywhere below it; the empty name is the animator's own object). Curves are
// keyed in seconds; rotation channels are Euler angles in degrees.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class TransformChannel { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ };

struct TransformCurve {
    std::string path;
    TransformChannel channel = TransformChannel::PositionX;
    AnimationCurve curve;
};

class AnimationClip {
public:
    // Lengths below 0.001 s are raised to it, so normalised time is defined.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool loop) { m_Loop = loop; }

    // Kept sorted by time; times are clamped to 0..1. The reference is for
    // setting parameters and lasts until the next AddEvent.
    AnimationEvent& AddEvent(float normalizedTime, std::string function);
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    // Replaces any curve already on the same path and channel.
    void SetCurve(std::string path, TransformChannel channel, AnimationCurve curve);
    const std::vector<TransformCurve>& Curves() const { return m_Curves; }
    // The curve on a path and channel, or null.
    const AnimationCurve* FindCurve(const std::string& path, TransformChannel channel) const;

private:
    std::string m_Name;
    float m_Length;
    bool m_Loop;
    std::vector<AnimationEvent> m_Events;
    std::vector<TransformCurve> m_Curves;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
