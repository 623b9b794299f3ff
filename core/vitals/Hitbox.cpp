/*
 * Handles a hit in a fixed order: scene callbacks, then the entity's health, then the push on the
 * body part. Awake looks up the hub, collider and rigid body once, and the later calls read those
 * handles. Collisions take a separate path that leaves health alone.
 */
#include "core/vitals/Hitbox.h"

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace Kestrel {

void Hitbox::Awake() {
    // The hub is part of the body's structure, so an inactive one still counts.
    m_Entity = engine::Handle<LivingEntity>(GetComponentInParent<LivingEntity>(true));
    m_Collider = engine::Handle<engine::Collider>(GetComponent<engine::Collider>());
    m_Body = engine::Handle<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

LivingEntity* Hitbox::GetEntity() const { return m_Entity.Get(); }

engine::Collider* Hitbox::Collider() const { return m_Collider.Get(); }

engine::Rigidbody* Hitbox::Body() const { return m_Body.Get(); }

void Hitbox::TakeDamage(const HealthEventData& event) {
    // A disabled hitbox drops the hit before the callbacks hear of it.
    if (!IsEnabled()) return;

    m_OnDamageEvent.Invoke(event);
    m_OnDamageEventSimple.Invoke(event.Delta());

    LivingEntity* entity = m_Entity.Get();
    if (entity == nullptr) return;
    if (entity->Health.Get() > 0.0f) {
        entity->ChangeHealth.Try(event.WithDelta(event.Delta() * m_Settings.DamageMultiplier));
    }

    // Every hit on a dead body moves the ragdoll, the killing one included.
    engine::Rigidbody* body = m_Body.Get();
    // Health is read afresh because the attempt above may just have brought it to 0.
    if (entity->Health.Get() == 0.0f && body != nullptr) {
        body->AddForceAtPosition(event.HitDirection() * event.HitImpulse(), event.HitPoint(),
                                 engine::ForceMode::Impulse);
    }
}

void Hitbox::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Rigidbody* body = m_Body.Get();
    // Contacts of a kinematic body are ignored without using up the single thud, which stays
    // available for when physics moves the body.
    if (m_ImpactSoundPlayed || body == nullptr || body->IsKinematic()) return;
    if (collision.relativeVelocity.SqrMagnitude() <= ImpactSpeedSquared) return;
    m_Settings.GroundImpactSound.PlayAtPosition(SelectionMethod::RandomExcludeLast, GetTransform().Position(), 1.0f);
    m_ImpactSoundPlayed = true;
}

}  // namespace Kestrel
