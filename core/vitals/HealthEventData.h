// The one record of a change of a living entity's health: how much, of what
// kind, where and from where it hit, and who caused it. It is copied whenever
// it is passed; its fields are set only by its constructors.
#pragma once

#include <utility>

#include "core/vitals/DamageType.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Kestrel {

class LivingEntity;

class HealthEventData {
public:
    // Regeneration, fall damage, healing, fire and plain attacks.
    explicit HealthEventData(float delta, engine::Handle<LivingEntity> source = {})
        : m_Delta(delta), m_Source(std::move(source)) {}
    // Melee hits.
    HealthEventData(float delta, Kestrel::DamageType damageType, engine::Vector3 hitPoint,
                    engine::Vector3 hitDirection, float hitImpulse, engine::Handle<LivingEntity> source = {})
        : m_Delta(delta),
          m_Source(std::move(source)),
          m_DamageType(damageType),
          m_HitPoint(hitPoint),
          m_HitDirection(hitDirection),
          m_HitImpulse(hitImpulse) {}
    // Explosions.
    HealthEventData(float delta, engine::Vector3 hitPoint, engine::Vector3 hitDirection, float hitImpulse,
                    engine::Vector3 hitNormal, engine::Handle<LivingEntity> source = {})
        : m_Delta(delta),
          m_Source(std::move(source)),
          m_HitPoint(hitPoint),
          m_HitDirection(hitDirection),
          m_HitImpulse(hitImpulse),
          m_HitNormal(hitNormal) {}
    // Bullets and projectiles.
    HealthEventData(float delta, Kestrel::DamageType damageType, engine::Vector3 hitPoint,
                    engine::Vector3 hitDirection, float hitImpulse, engine::Vector3 hitNormal,
                    engine::Handle<LivingEntity> source = {})
        : m_Delta(delta),
          m_Source(std::move(source)),
          m_DamageType(damageType),
          m_HitPoint(hitPoint),
          m_HitDirection(hitDirection),
          m_HitImpulse(hitImpulse),
          m_HitNormal(hitNormal) {}

    // Negative damages, positive heals.
    float Delta() const { return m_Delta; }
    // Who caused the change, or none.
    const engine::Handle<LivingEntity>& Source() const { return m_Source; }
    Kestrel::DamageType DamageType() const { return m_DamageType; }
    engine::Vector3 HitPoint() const { return m_HitPoint; }
    // Not necessarily of unit length.
    engine::Vector3 HitDirection() const { return m_HitDirection; }
    // The push a killing hit gives the body part that was hit.
    float HitImpulse() const { return m_HitImpulse; }
    engine::Vector3 HitNormal() const { return m_HitNormal; }

    // The same event with another delta (a body part scaling the damage).
    HealthEventData WithDelta(float delta) const {
        HealthEventData scaled = *this;
        scaled.m_Delta = delta;
        return scaled;
    }

private:
    float m_Delta;
    engine::Handle<LivingEntity> m_Source;
    Kestrel::DamageType m_DamageType = Kestrel::DamageType::Generic;
    engine::Vector3 m_HitPoint;
    engine::Vector3 m_HitDirection;
    float m_HitImpulse = 0.0f;
    engine::Vector3 m_HitNormal;
};

}  // namespace Kestrel
