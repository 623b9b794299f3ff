#include "core/springs/TransformSpring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

// A waiting force this short counts as none (its length is below 1e-5).
constexpr float kZeroForceSqrLength = 9.99999944e-11f;

bool IsZeroForce(engine::Vector3 force) { return force.SqrMagnitude() < kZeroForceSqrLength; }

float ZeroNaN(float value) { return std::isnan(value) ? 0.0f : value; }

// Infinities pass; only a value that is not a number is replaced.
engine::Vector3 ZeroNaN(engine::Vector3 v) { return {ZeroNaN(v.x), ZeroNaN(v.y), ZeroNaN(v.z)}; }

}  // namespace

TransformSpring::TransformSpring(UpdateMode mode, engine::Handle<engine::Transform> target, engine::Vector3 restValue)
    : m_UpdateMode(mode), m_Target(std::move(target)), m_RestValue(restValue) {}

void TransformSpring::SetStiffnessAndDamping(engine::Vector3 stiffness, engine::Vector3 damping) {
    m_Stiffness = stiffness;
    m_Damping = damping;
}

void TransformSpring::AddForce(engine::Vector3 force) {
    m_Velocity += force;
    Integrate();
}

void TransformSpring::AddForce(engine::Vector3 force, int distribution) {
    if (distribution < 2) {
        AddForce(force);
    } else {
        AddDistributedForce(force, distribution);
    }
}

void TransformSpring::AddDistributedForce(engine::Vector3 force, int distribution) {
    const int steps = std::clamp(distribution, 1, MaxDistribution);
    const engine::Vector3 part = force / static_cast<float>(steps);
    AddForce(part);
    for (int i = 0; i < steps - 1; ++i) m_DistributedForces[static_cast<size_t>(i)] += part;
}

void TransformSpring::Step() {
    // An idle spring costs one length test: the buffer is only walked while a force waits.
    if (!IsZeroForce(m_DistributedForces[0])) {
        m_Velocity += m_DistributedForces[0];
        Integrate();
        ShiftPendingForces();
    }
    ApplyStiffnessAndDamping();
    Integrate();
}

void TransformSpring::ShiftPendingForces() {
    // Waiting forces form a prefix from slot 0, so the shift stops at the
    // first slot that has become empty.
    for (size_t j = 1; j <= m_DistributedForces.size(); ++j) {
        const engine::Vector3 next = j < m_DistributedForces.size() ? m_DistributedForces[j] : engine::Vector3::Zero();
        m_DistributedForces[j - 1] = next;
        if (IsZeroForce(next)) break;
    }
}

void TransformSpring::UpdateTransform() { UpdateTransform(engine::Time::DeltaTime()); }

void TransformSpring::UpdateTransform(float deltaTime) {
    if (m_LerpSpeed > 0.0f) {
        const float t = engine::Mathf::Clamp01(deltaTime * m_LerpSpeed);
        m_Applied = m_Applied + (m_State - m_Applied) * t;
    } else {
        m_Applied = m_State;
    }
    ApplyToTransform();
}

void TransformSpring::Reset() {
    m_State = engine::Vector3::Zero();
    m_Velocity = engine::Vector3::Zero();
    m_DistributedForces.fill(engine::Vector3::Zero());
}

engine::Vector3 TransformSpring::PendingForce(int slot) const {
    if (slot < 0 || slot >= MaxDistribution) return engine::Vector3::Zero();
    return m_DistributedForces[static_cast<size_t>(slot)];
}

void TransformSpring::ApplyStiffnessAndDamping() {
    const engine::Vector3 pull = engine::Vector3::Scale(m_RestValue - m_State, m_Stiffness);
    m_Velocity += pull;
    m_Velocity = engine::Vector3::Scale(m_Velocity, engine::Vector3::One() - m_Damping);
}

void TransformSpring::Integrate() {
    // A NaN velocity would keep poisoning its axis at every integration, so
    // it is cleared together with the state.
    m_Velocity = ZeroNaN(m_Velocity);
    m_State = ZeroNaN((m_State + m_Velocity) * m_Scale);
}

void TransformSpring::ApplyToTransform() {
    engine::Transform* target = m_Target.Get();
    if (target == nullptr) return;
    switch (m_UpdateMode) {
        case UpdateMode::DontUpdate:
            break;
        case UpdateMode::OverrideLocalPosition:
            target->SetLocalPosition(m_Applied);
            break;
        case UpdateMode::AddToLocalPosition:
            target->SetLocalPosition(target->LocalPosition() + m_Applied);
            break;
        case UpdateMode::OverrideLocalRotation:
            target->SetLocalEulerAngles(m_Applied);
            break;
        case UpdateMode::AddToLocalRotation:
            target->SetLocalEulerAngles(target->LocalEulerAngles() + m_Applied);
            break;
    }
}

}  // namespace Kestrel
