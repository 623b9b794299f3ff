// A keyed curve: flat-tangent Hermite between keys, the end values held outside
// the keyed range. An empty curve evaluates to 0.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    void AddKey(float time, float value);  // keeps keys sorted by time
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    int Length() const { return static_cast<int>(m_Keys.size()); }

private:
    std::vector<Keyframe> m_Keys;
    // Linear segments (set by Linear) interpolate straight; others use flat tangents.
    bool m_Linear = false;
};

}  // namespace engine
