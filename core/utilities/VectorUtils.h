// Small vector fix-ups and transforms shared by the camera, movement and
// equipment code.
#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class VectorUtils {
public:
    // Every component that is not a number becomes 0; infinities stay.
    static engine::Vector3 ZeroNaN(engine::Vector3 v);
};

class VectorHelpers {
public:
    // `v` turned by the transform's world rotation.
    static engine::Vector3 RotateByTransform(engine::Vector3 v, const engine::Transform& transform);
    // Per axis, x then y then z: c + c x a uniform draw in -j..j.
    static engine::Vector3 Jitter(engine::Vector3 v, float jx, float jy, float jz);
};

}  // namespace Kestrel
