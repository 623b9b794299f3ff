/*
 * Pushes two borrowed springs with sine and cosine waves until an end time fixed at construction.
 * Each ApplyForces call derives both the wave angle and the decay from the time left, so there is
 * no running state to advance; the owner calls it once per step and drops the shake when IsDone.
 */
#include "core/camera/CameraShake.h"

#include <cmath>

#include "core/springs/TransformSpring.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

// A draw of 0..50 out of 0..99 gives −1, so −1 is very slightly favoured.
float DrawSign() { return engine::Random::Range(0, 100) <= 50 ? -1.0f : 1.0f; }

}  // namespace

CameraShake::CameraShake(const CameraShakeSettings& settings, TransformSpring& positionSpring,
                         TransformSpring& rotationSpring, float scale)
    : m_Settings(settings),
      m_PositionSpring(&positionSpring),
      m_RotationSpring(&rotationSpring),
      m_Speed(settings.Speed),
      m_Scale(scale),
      m_XSign(DrawSign()),
      m_YSign(DrawSign()),
      m_ZSign(DrawSign()),
      m_EndTime(engine::Time::Now() + settings.Duration) {}

bool CameraShake::IsDone() const { return engine::Time::Now() > m_EndTime; }

void CameraShake::ApplyForces() {
    if (IsDone()) return;
    // A shake without a length has no life to decay over: it does nothing.
    if (!(m_Settings.Duration > 0.0f)) return;
    ApplyToSpring(*m_PositionSpring, m_Settings.PositionAmplitude);
    ApplyToSpring(*m_RotationSpring, m_Settings.RotationAmplitude);
}

void CameraShake::ApplyToSpring(TransformSpring& spring, engine::Vector3 amplitude) const {
    const float remaining = m_EndTime - engine::Time::Now();
    const float angle = remaining * m_Speed;
    // Turns the time left into the elapsed share of life: with a Duration of 2 and 0.5 left, the
    // curve is read at 1 - 0.25 = 0.75. The division relies on ApplyForces having checked
    // Duration.
    const float decay = m_Settings.Decay.Evaluate(1.0f - remaining / m_Settings.Duration);
    const engine::Vector3 wave{m_XSign * std::sin(angle) * amplitude.x, m_YSign * std::cos(angle) * amplitude.y,
                               m_ZSign * std::sin(angle) * amplitude.z};
    spring.AddForce(wave * (m_Scale * decay));
}

}  // namespace Kestrel
