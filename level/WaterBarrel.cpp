/*
 * TakeDamage adds one jet to m_Jets for each accepted hit, and Update drains the water by the
 * number of jets in that list. Both return at once when m_Water is zero or below, so the frame
 * that crosses zero is the one that stops the jets and the sound.
 */
#include "level/WaterBarrel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

constexpr float kZeroSquared = 1e-10f;

}  // namespace

void WaterBarrel::Start() {
    m_Water = m_WaterQuantity;
    if (const engine::Rigidbody* body = m_Rigidbody.Get()) m_FullMass = body->Mass();
}

void WaterBarrel::TakeDamage(const HealthEventData& event) {
    if (m_Water <= 0.0f) return;
    // A point or direction of practically zero length is taken as not given; without both, a jet
    // cannot be placed.
    if (event.HitPoint().SqrMagnitude() < kZeroSquared || event.HitDirection().SqrMagnitude() < kZeroSquared) return;
    if (!m_WaterFX) {
        engine::Log::Warning("Water barrel on '{}' has no jet; no hole made", GetGameObject().Name());
        return;
    }
    // Without a surface normal the jet points back along the hit.
    const engine::Vector3 facing =
        event.HitNormal().SqrMagnitude() < kZeroSquared ? -event.HitDirection() : event.HitNormal();
    engine::GameObject& jet = engine::Instantiate(*m_WaterFX, event.HitPoint(),
                                                  engine::Quaternion::LookRotation(facing), &GetTransform());
    auto* particles = jet.GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) {
        engine::Log::Warning("Water barrel on '{}': the jet has no particle system", GetGameObject().Name());
        engine::Destroy(jet);
        return;
    }
    m_Jets.emplace_back(particles);
    // The sound is shared by all jets, so only the first one starts it.
    if (m_Jets.size() == 1) {
        if (engine::AudioSource* source = m_AudioSource.Get()) source->Play();
    }
}

void WaterBarrel::Update() {
    if (m_Water <= 0.0f || m_Jets.empty()) return;
    // One unit per second and hole: 10 units last 10 s through one hole and 2.5 s through four.
    m_Water -= engine::Time::DeltaTime() * static_cast<float>(m_Jets.size());
    const float speed = std::clamp(m_Water / m_WaterQuantity * m_DefaultStartSpeed, 0.0f, m_DefaultStartSpeed);
    for (const auto& handle : m_Jets) {
        engine::ParticleSystem* jet = handle.Get();
        if (jet == nullptr) continue;
        jet->SetStartSpeedMultiplier(speed);
        if (speed <= 0.0f) {
            jet->Stop();
            if (engine::AudioSource* source = m_AudioSource.Get()) source->Stop();
        }
    }
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        // The last frame can take the water below zero; the max keeps the mass from dropping under
        // the empty one. With a full mass of 40, an empty one of 15 and 4 of 10 units left, the
        // result is 15 + 25 * 0.4 = 25.
        const float left = std::max(m_Water, 0.0f) / m_WaterQuantity;
        body->SetMass(m_MassWithoutWater + (m_FullMass - m_MassWithoutWater) * left);
    }
}

}  // namespace Kestrel
