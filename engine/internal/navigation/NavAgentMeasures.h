// Measures shared by the agent's frame step and its off-mesh links (private
// to engine/navigation).
#pragma once

#include <cmath>

#include "engine/math/Vector.h"

namespace engine::navagent {

// The crowd brakes toward a goal without ever quite reaching it; this close counts.
inline constexpr float kArrivalTolerance = 0.1f;

// Across the floor, ignoring height: a Recast point against ours.
inline float Distance2D(const float* a, Vector3 b) {
    const float dx = a[0] - b.x;
    const float dz = a[2] - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace engine::navagent
