// A tunable kick for a position and a rotation spring at once, with a random
// relative spread per axis. Weapon settings carry it.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Kestrel {

class TransformSpring;

struct RecoilForce {
    // Relative spread per axis: a component becomes value × (1 + a draw in [-j, j]).
    struct ForceJitter {
        float xJitter = 0.0f;
        float yJitter = 0.0f;
        float zJitter = 0.0f;
    };

    // Degrees per step.
    engine::Vector3 RotForce;
    // Hundredths of a metre per step (divided by 100 when applied).
    engine::Vector3 PosForce;
    std::int32_t Distribution = 0;
    ForceJitter JitterForce;

    // Either spring may be absent. The position spring's random draws come
    // before the rotation spring's.
    void Apply(float multiplier, TransformSpring* rotationSpring, TransformSpring* positionSpring) const;
};

}  // namespace Kestrel
