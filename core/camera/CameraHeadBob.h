// The head-bob tuning of one movement style (walk, crouch, run, aim).
#pragma once

#include "engine/math/Vector.h"

namespace Kestrel {

struct CameraHeadBob {
    engine::Vector3 PosAmplitude{0.35f, 0.5f, 0.0f};
    // Degrees scale.
    engine::Vector3 RotationAmplitude{0.35f, 0.5f, 0.0f};
    // Radians per second; only the aiming head bob runs on its own clock,
    // the others follow the steps.
    float HeadBobSpeed = 1.0f;
};

}  // namespace Kestrel
