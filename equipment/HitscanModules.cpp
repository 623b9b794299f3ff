/*
 * Scales a damage or impulse value by a falloff curve read at the hit's share of the maximum
 * distance.
 */
#include "equipment/HitscanModules.h"

#include <algorithm>
#include <cmath>

namespace Kestrel::HitscanModules {

float HitscanImpact::Evaluate(float value, float distance, float maxDistance) const {
    const float range = std::abs(maxDistance);
    if (range == 0.0f) return value * m_DistanceCurve.Evaluate(0.0f);
    // With the default curve, 15 damage at 120 of 150 reads it at 0.8, where it is 0.5, and gives
    // 7.5.
    return value * m_DistanceCurve.Evaluate(std::clamp(distance, 0.0f, range) / range);
}

}  // namespace Kestrel::HitscanModules
