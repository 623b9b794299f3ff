/*
 * Simulates particles on the CPU. Each Simulate call ages the live particles, then emits, then
 * finishes a system that has stopped emitting and run empty; aging first means a new particle
 * isn't aged in the step that spawned it. EmitOverCycle splits the step at cycle ends, EmitWindow
 * turns bursts and rate into counts, and SpawnOne builds each particle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;

}  // namespace

void ParticleSystem::Play() {
    // Tests m_Emitting rather than m_Playing, so a one-shot system whose last particles are still
    // out can start a new cycle.
    if (m_Emitting) return;
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0.0f;
    m_EmitCarry = 0.0f;
}

void ParticleSystem::Stop(StopBehavior behavior) {
    // With this cleared Simulate doesn't reach Finish, so stopping by hand doesn't run the stop
    // action.
    m_Playing = false;
    m_Emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Spawns beyond the maximum are dropped, not queued for later.
    for (int i = 0; i < count && ParticleCount() < m_MaxParticles; ++i) SpawnOne();
}

void ParticleSystem::SetDuration(float seconds) { m_Duration = std::max(seconds, 0.01f); }

void ParticleSystem::SetColorOverLifetime(Color from, Color to) {
    m_ColorOverLife = true;
    m_ColorFrom = from;
    m_ColorTo = to;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0.0f) return;
    if (m_PlayOnEnablePending) {
        m_PlayOnEnablePending = false;
        if (m_PlayOnAwake) Play();
    }
    Age(deltaTime);
    if (m_Emitting) EmitOverCycle(deltaTime);
    if (m_Playing && !m_Emitting && m_Particles.empty()) Finish();
}

void ParticleSystem::Age(float deltaTime) {
    Vector3 gravity(0.0f, -Gravity * m_GravityModifier, 0.0f);
    // Local particles keep their velocity in object space, so world gravity is turned into that
    // space, afresh each step in case the object rotates.
    if (m_Space == SimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : m_Particles) {
        p.age += deltaTime;
        // Velocity changes before position uses it: from rest, with modifier 1 and a 0.1 s step,
        // it becomes -0.981 and the particle drops 0.0981.
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        const float life = p.lifetime > 0.0f ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        p.size = p.startSize * (m_SizeOverLife.Length() > 0 ? m_SizeOverLife.Evaluate(life) : 1.0f);
        p.color = m_ColorOverLife ? p.startColor * Color::Lerp(m_ColorFrom, m_ColorTo, life) : p.startColor;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitOverCycle(float deltaTime) {
    float remaining = deltaTime;
    // A long frame can span several cycles of a short looping system.
    while (remaining > 0.0f && m_Emitting) {
        // With a duration of 1, a time of 0.8 and a 0.5 s frame, a looping system emits for 0.8 to
        // 1.0, then for 0 to 0.3.
        const float step = std::min(remaining, m_Duration - m_Time);
        EmitWindow(m_Time, m_Time + step);
        m_Time += step;
        remaining -= step;
        // The tolerance keeps rounding from leaving a sliver of cycle that
        // float steps can no longer cross.
        if (m_Duration - m_Time <= 1e-5f) {
            if (m_Looping) {
                m_Time = 0.0f;
            } else {
                m_Time = m_Duration;
                m_Emitting = false;
            }
        }
    }
}

// Emits what falls in [from, to) of the cycle; a burst set exactly at the
// duration fires with the cycle's last window.
void ParticleSystem::EmitWindow(float from, float to) {
    for (const Burst& burst : m_Bursts) {
        const bool lastWindow = to >= m_Duration && burst.time >= m_Duration;
        // The half-open range keeps a burst on the border of two windows from firing in both.
        if ((burst.time >= from && burst.time < to) || (lastWindow && burst.time <= to)) Emit(burst.count);
    }
    m_EmitCarry += m_EmissionRate * (to - from);
    const int whole = static_cast<int>(std::floor(m_EmitCarry));
    // A rate of 10 over 0.25 s owes 2.5 particles: two spawn now and 0.5 carries over, so short
    // frames still add up to the rate.
    m_EmitCarry -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::SpawnOne() {
    Vector3 localPosition;
    Vector3 localDirection = Vector3::Forward();
    switch (m_Shape) {
        case Shape::Point: break;
        case Shape::Sphere:
            localDirection = Random::OnUnitSphere();
            localPosition = localDirection * (m_ShapeRadius * Random::Value());
            break;
        case Shape::Cone: {
            // The square root spreads directions about evenly across the cone instead of crowding
            // its axis; a random 0.25 gives half the angle.
            const float tilt = m_ShapeAngle * std::sqrt(Random::Value());
            const float spin = Random::Range(0.0f, 360.0f);
            localDirection = Quaternion::Euler(0.0f, 0.0f, spin) * (Quaternion::Euler(tilt, 0.0f, 0.0f) * Vector3::Forward());
            break;
        }
    }
    Particle p;
    const Vector3 velocity = localDirection * (m_StartSpeed * m_StartSpeedMultiplier);
    if (m_Space == SimulationSpace::World) {
        const Transform& t = GetTransform();
        // World particles use the transform only at birth and then move independently; local ones
        // follow the object through WorldPosition.
        p.position = t.TransformPoint(localPosition);
        p.velocity = t.TransformDirection(velocity);
    } else {
        p.position = localPosition;
        p.velocity = velocity;
    }
    p.lifetime = m_StartLifetime;
    p.startSize = m_StartSize;
    p.startColor = m_StartColor;
    // Age won't reach this particle until the next step, so its size and colour at the start of
    // life are set here.
    p.size = p.startSize * (m_SizeOverLife.Length() > 0 ? m_SizeOverLife.Evaluate(0.0f) : 1.0f);
    p.color = m_ColorOverLife ? p.startColor * m_ColorFrom : p.startColor;
    m_Particles.push_back(p);
}

void ParticleSystem::Finish() {
    m_Playing = false;
    switch (m_StopAction) {
        case StopAction::None: break;
        case StopAction::Disable: GetGameObject().SetActive(false); break;
        case StopAction::Destroy: Destroy(GetGameObject()); break;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return m_Space == SimulationSpace::World ? particle.position : GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
    GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this);
    m_PlayOnEnablePending = true;
}

// Particles, cycle time and the playing flags are kept, so simulation picks up from them after the
// component is enabled again.
void ParticleSystem::OnDisable() { GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this); }

}  // namespace engine
