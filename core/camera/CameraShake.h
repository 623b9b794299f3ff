// One running screen shake: until its end time it pushes a position and a
// rotation spring with a decaying wave whose axis signs are drawn at random
// when it starts.
#pragma once

#include "core/camera/CameraShakeSettings.h"

namespace Kestrel {

class TransformSpring;

class CameraShake {
public:
    // The springs are borrowed from the camera that owns both them and the shake.
    CameraShake(const CameraShakeSettings& settings, TransformSpring& positionSpring,
                TransformSpring& rotationSpring, float scale);

    // Pushes both springs; nothing once the end time has passed.
    void ApplyForces();
    bool IsDone() const;

    float Scale() const { return m_Scale; }
    float EndTime() const { return m_EndTime; }
    const CameraShakeSettings& Settings() const { return m_Settings; }

private:
    void ApplyToSpring(TransformSpring& spring, engine::Vector3 amplitude) const;

    CameraShakeSettings m_Settings;
    TransformSpring* m_PositionSpring;
    TransformSpring* m_RotationSpring;
    float m_Speed;
    float m_Scale;
    float m_XSign;
    float m_YSign;
    float m_ZSign;
    float m_EndTime;
};

}  // namespace Kestrel
