// The ray settings of hitscan guns: what rays hit and how far, how many a
// shot fires, how they spread along a string of shots and by stance, and how
// damage and push fall off with distance.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/physics/Physics.h"

namespace Kestrel::HitscanModules {

class HitscanImpact {
public:
    float m_MaxDamage = 15.0f;
    float m_MaxImpulse = 15.0f;
    // Over the fraction distance / maximum distance.
    engine::AnimationCurve m_DistanceCurve{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}};

    // value x the curve at clamp(distance, 0, |max|) / |max|; a maximum of 0 reads the curve's start.
    float Evaluate(float value, float distance, float maxDistance) const;
    float GetDamageAtDistance(float distance, float maxDistance) const {
        return Evaluate(m_MaxDamage, distance, maxDistance);
    }
    float GetImpulseAtDistance(float distance, float maxDistance) const {
        return Evaluate(m_MaxImpulse, distance, maxDistance);
    }
};

struct Shooting {
    int Mask = engine::Physics::AllLayers;
    float MaxDistance = 150.0f;
    int RayCount = 1;
    HitscanImpact RayImpact;
    // Seconds after an aim starts before another may (spelled so).
    float AimThreeshold = 0.35f;
    // Over the fraction shots-in-string / magazine size: the spread in degrees.
    engine::AnimationCurve SpreadOverTime{{0.0f, 0.8f}, {1.0f, 1.0f}};
    float AimSpreadFactor = 0.8f;
    float CrouchSpreadFactor = 0.95f;
    float WalkSpreadFactor = 0.95f;
    float RunSpreadFactor = 0.95f;
    float JumpSpreadFactor = 1.5f;
};

}  // namespace Kestrel::HitscanModules
