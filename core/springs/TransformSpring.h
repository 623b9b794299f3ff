// A damped spring driving one local position or one local rotation (Euler
// degrees) of a transform. It is stepped at the physics rate, where it takes
// forces, pulls toward its rest value and loses speed by damping; once per
// frame it writes its value, optionally smoothed, to the transform.
//
// Stiffness, damping and forces are per physics step, not per second: no time
// factor enters a step. A force can act at once or be spread evenly over up to
// 100 steps through a fixed buffer, allocated with the spring.
#pragma once

#include <array>
#include <cstdint>

#include "core/springs/SpringForce.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class TransformSpring {
public:
    // How the value reaches the transform; settings store the number.
    enum class UpdateMode : std::int32_t {
        DontUpdate = 0,
        OverrideLocalPosition = 1,
        AddToLocalPosition = 2,
        OverrideLocalRotation = 3,
        AddToLocalRotation = 4,
    };

    // Per-axis fractions per physics step.
    struct Data {
        engine::Vector3 Stiffness{0.1f, 0.1f, 0.1f};
        engine::Vector3 Damping{0.25f, 0.25f, 0.25f};

        static Data Default() { return {}; }
    };

    static constexpr int MaxDistribution = 100;

    // Stiffness and damping stay zero until set. A target that is gone
    // receives nothing.
    TransformSpring(UpdateMode mode, engine::Handle<engine::Transform> target,
                    engine::Vector3 restValue = engine::Vector3::Zero());

    void SetStiffnessAndDamping(engine::Vector3 stiffness, engine::Vector3 damping);
    void SetStiffnessAndDamping(const Data& data) { SetStiffnessAndDamping(data.Stiffness, data.Damping); }

    // Smoothing rate of the written value per second; 0 writes the state as it is.
    float LerpSpeed() const { return m_LerpSpeed; }
    void SetLerpSpeed(float speed) { m_LerpSpeed = speed; }
    // Factor applied to the state at every integration.
    float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }

    // Acts at once: the velocity takes the force and the state moves once.
    void AddForce(engine::Vector3 force);
    // A distribution below 2 acts at once.
    void AddForce(engine::Vector3 force, int distribution);
    void AddForce(const SpringForce& force) { AddForce(force.Force, force.Distribution); }
    // Spreads the force evenly over `distribution` steps (1..100); the first
    // share acts at once, the rest wait for the next steps, adding to what
    // earlier forces left there.
    void AddDistributedForce(engine::Vector3 force, int distribution);

    // One physics step.
    void Step();
    // Once per frame, with the game clock's frame time.
    void UpdateTransform();
    void UpdateTransform(float deltaTime);
    // Back to rest; the written value glides back through the smoothing.
    void Reset();

    UpdateMode Mode() const { return m_UpdateMode; }
    engine::Vector3 State() const { return m_State; }
    engine::Vector3 Velocity() const { return m_Velocity; }
    engine::Vector3 Applied() const { return m_Applied; }
    engine::Vector3 RestValue() const { return m_RestValue; }
    engine::Vector3 Stiffness() const { return m_Stiffness; }
    engine::Vector3 Damping() const { return m_Damping; }
    // The share waiting for the step `slot` steps from now (0 is the next one).
    engine::Vector3 PendingForce(int slot) const;

private:
    void ApplyStiffnessAndDamping();
    void Integrate();
    void ApplyToTransform();
    void ShiftPendingForces();

    float m_Scale = 1.0f;
    float m_LerpSpeed = 0.0f;
    engine::Vector3 m_Stiffness;
    engine::Vector3 m_Damping;
    UpdateMode m_UpdateMode;
    engine::Handle<engine::Transform> m_Target;
    engine::Vector3 m_State;
    engine::Vector3 m_Applied;
    engine::Vector3 m_RestValue;
    engine::Vector3 m_Velocity;
    std::array<engine::Vector3, MaxDistribution> m_DistributedForces{};
};

}  // namespace Kestrel
