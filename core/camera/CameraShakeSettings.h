// The tuning of one kind of screen shake: its amplitudes, how its strength
// fades over its life, how long it lasts and how fast it waves.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Kestrel {

struct CameraShakeSettings {
    engine::Vector3 PositionAmplitude;
    engine::Vector3 RotationAmplitude;
    // Strength over the shake's life, 0 (start) to 1 (end).
    engine::AnimationCurve Decay = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float Duration = 2.0f;
    // Radians per second.
    float Speed = 1.0f;
};

}  // namespace Kestrel
