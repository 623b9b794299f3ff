#include "core/utilities/VectorUtils.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Kestrel {

namespace {
float ZeroIfNaN(float value) { return std::isnan(value) ? 0.0f : value; }
float JitterOne(float value, float amount) { return value + value * engine::Random::Range(-amount, amount); }
}  // namespace

engine::Vector3 VectorUtils::ZeroNaN(engine::Vector3 v) { return {ZeroIfNaN(v.x), ZeroIfNaN(v.y), ZeroIfNaN(v.z)}; }

engine::Vector3 VectorHelpers::RotateByTransform(engine::Vector3 v, const engine::Transform& transform) {
    return transform.Rotation() * v;
}

engine::Vector3 VectorHelpers::Jitter(engine::Vector3 v, float jx, float jy, float jz) {
    // Drawn in the order x, y, z, each statement on its own so the order is fixed.
    const float x = JitterOne(v.x, jx);
    const float y = JitterOne(v.y, jy);
    const float z = JitterOne(v.z, jz);
    return {x, y, z};
}

}  // namespace Kestrel
