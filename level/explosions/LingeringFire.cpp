/*
 * Runs the fire's timing and its damage as two paths that meet in Fire. Ignite starts the effects,
 * drops the object to the ground and starts a routine that waits, lowers m_Intensity frame by
 * frame and finally clears m_Burning. The trigger callbacks keep m_Inside up to date and call Fire
 * once per physics step, which scales the damage by m_Intensity and does nothing once m_Burning is
 * false.
 */
#include "level/explosions/LingeringFire.h"

#include <algorithm>

#include "core/lights/LightEffect.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/ITarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

constexpr float GroundRayLength = 10.0f;

}  // namespace

// The raw target pointer is stored beside a handle to its component, so Fire can tell whether the
// target still exists before using the pointer. A target that is not a component gets no such
// handle and is left out.
LingeringFire::Occupant LingeringFire::OccupantOf(engine::Collider& collider) {
    Occupant occupant;
    engine::GameObject& object = collider.GetGameObject();
    if (LivingEntity* entity = object.GetComponent<LivingEntity>()) occupant.entity = entity;
    if (ITarget* target = object.GetComponentInParent<ITarget>()) {
        if (auto* owner = dynamic_cast<engine::Component*>(target)) {
            occupant.target = target;
            occupant.targetOwner = owner;
        }
    }
    return occupant;
}

void LingeringFire::Ignite() {
    m_Ignited = true;
    m_Audio = GetComponent<engine::AudioSource>();
    m_Particles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* particles = m_Particles.Get()) {
        particles->Stop();
        particles->SetDuration(m_Settings.LingeringTime);
        particles->Play();
    }
    if (engine::AudioSource* audio = m_Audio.Get()) audio->Play();
    if (LightEffect* light = m_LightEffect.Get()) light->Play(true);
    SnapToGround();
    StartRoutine(BurnOutRoutine());
}

void LingeringFire::SnapToGround() {
    engine::RaycastHit hit;
    // Triggers are ignored so that the ray cannot stop at the fire's own volume. With no hit
    // within the ray's length, the fire stays where it was lit.
    if (engine::Physics::Raycast(GetTransform().Position(), engine::Vector3::Down(), hit, GroundRayLength,
                                 m_Settings.LayerMask, engine::QueryTriggerInteraction::Ignore)) {
        GetTransform().SetPosition(hit.point);
    }
}

engine::Routine LingeringFire::BurnOutRoutine() {
    co_await engine::WaitForSeconds{m_Settings.LingeringTime};
    if (engine::ParticleSystem* particles = m_Particles.Get()) particles->Stop();
    if (LightEffect* light = m_LightEffect.Get()) light->Stop(true);
    const float end = engine::Time::Now() + m_Settings.StopDuration;
    while (end > engine::Time::Now()) {
        co_await engine::WaitForEndOfFrame{};
        // A stop duration of 0 or less has no dying down to spread over.
        const float step = m_Settings.StopDuration > 0.0f ? engine::Time::DeltaTime() / m_Settings.StopDuration : 1.0f;
        // A 0.1 s frame of a 2 s stop takes 0.05 off both volume and intensity. The volume loses
        // an absolute amount, so a sound that began at 0.5 is silent halfway through.
        if (engine::AudioSource* audio = m_Audio.Get()) audio->SetVolume(std::max(0.0f, audio->Volume() - step));
        m_Intensity = std::max(0.0f, m_Intensity - step);
    }
    // With a StopDuration of 0 the loop never runs and m_Intensity is still 1, so this flag is
    // what ends the damage.
    m_Burning = false;
}

void LingeringFire::OnTriggerEnter(engine::Collider& other) {
    Occupant occupant = OccupantOf(other);
    if (occupant.entity || occupant.target) m_Inside.push_back(std::move(occupant));
}

void LingeringFire::OnTriggerExit(engine::Collider& other) {
    const Occupant leaving = OccupantOf(other);
    auto same = [&leaving](const Occupant& o) {
        return o.entity.Get() == leaving.entity.Get() && o.targetOwner.Get() == leaving.targetOwner.Get();
    };
    auto found = std::find_if(m_Inside.begin(), m_Inside.end(), same);
    // Erases a single entry even when several match; equal entries name the same occupant, so it
    // does not matter which one goes.
    if (found != m_Inside.end()) m_Inside.erase(found);
}

void LingeringFire::OnTriggerStay(engine::Collider& /*other*/) {
    // Every collider inside reports once per step; the step burns once.
    const float step = engine::Time::FixedTime();
    if (step == m_LastBurnStep) return;
    m_LastBurnStep = step;
    Fire();
}

void LingeringFire::Fire() {
    if (!m_Burning) return;
    // At 20 damage per second, a 0.02 s step deals 0.4 at full strength and 0.2 at an intensity of
    // 0.5.
    const float damage = m_Settings.DamagePerSecond * m_Intensity * engine::Time::FixedDeltaTime;
    std::vector<LivingEntity*> burntEntities;
    std::vector<engine::Component*> burntTargets;
    for (const Occupant& occupant : m_Inside) {
        // An entity with two colliders inside is listed twice but burns once.
        if (LivingEntity* entity = occupant.entity.Get()) {
            if (std::find(burntEntities.begin(), burntEntities.end(), entity) == burntEntities.end()) {
                burntEntities.push_back(entity);
                entity->ChangeHealth.Try(HealthEventData(-damage));
            }
        }
        if (engine::Component* owner = occupant.targetOwner.Get()) {
            if (std::find(burntTargets.begin(), burntTargets.end(), owner) == burntTargets.end()) {
                burntTargets.push_back(owner);
                occupant.target->TakeDamage(damage);
            }
        }
    }
}

}  // namespace Kestrel
