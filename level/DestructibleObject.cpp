/*
 * Turns incoming hits into lost health and, once none is left, into a single break-up. TakeDamage
 * does the arithmetic and hands over to Shatter, which drops the loot, brings out the broken
 * version, pushes its fragments and then queues the object for removal. Shatter sets m_Broken
 * before anything else and TakeDamage tests it first, so the sequence can't run twice.
 */
#include "level/DestructibleObject.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"

namespace Kestrel {

void DestructibleObject::DebrisFragment::ApplyDefaultForce() {
    const engine::Vector3 force{engine::Random::Range(m_DefaultForceMin.x, m_DefaultForceMax.x),
                                engine::Random::Range(m_DefaultForceMin.y, m_DefaultForceMax.y),
                                engine::Random::Range(m_DefaultForceMin.z, m_DefaultForceMax.z)};
    AddForce(force, engine::ForceMode::Impulse);
}

void DestructibleObject::DebrisFragment::AddForce(engine::Vector3 force, engine::ForceMode mode) {
    if (engine::Rigidbody* body = m_Piece.Get()) body->AddForce(force, mode);
}

void DestructibleObject::Start() { m_Health = m_InitialHealth; }

void DestructibleObject::TakeDamage(const HealthEventData& event) {
    // Several hits can land in one step (pellets, an explosion and its fire)
    // before the object is gone at the frame's end: it breaks, and drops, once.
    if (m_Broken) return;
    const float resistance = m_DamageResistance.GetResistance(event);
    // The hit's sign is dropped and resistance takes its share: 100 health, a hit of -40 and a
    // resistance of 0.25 leave 100 - 40 * 0.75 = 70.
    const float health = m_Health - std::fabs(event.Delta()) * (1.0f - resistance);
    if (health < 0.0f) {
        m_Health = 0.0f;
        Shatter(event);
        return;
    }
    // A resistance above 1 would turn the hit into a gain, which the initial health caps.
    m_Health = std::min(health, m_InitialHealth);
    if (m_Health == 0.0f) Shatter(event);
}

void DestructibleObject::Shatter(const HealthEventData& event) {
    m_Broken = true;
    SpawnLoot();
    engine::Transform& self = GetTransform();
    if (engine::GameObject* broken = m_DestroyedVersion.Get()) {
        // Moved out to this object's own parent, so that it isn't removed along with the object
        // destroyed below.
        broken->GetTransform().SetParent(self.Parent(), true);
        broken->SetActive(true);
    }
    if (!m_DebrisFragments.empty()) {
        // The impulse is split over the list's length, counting entries whose body is gone: 30
        // over 6 fragments gives k = 5 at a multiplier of 1. The test for an empty list keeps the
        // divisor above 0.
        const float k = m_CustomDebrisForceMult * event.HitImpulse() / static_cast<float>(m_DebrisFragments.size());
        for (DebrisFragment& fragment : m_DebrisFragments) {
            if (m_ApplyDefaultDebrisForce) {
                fragment.ApplyDefaultForce();
                continue;
            }
            if (engine::Rigidbody* body = fragment.Piece()) {
                // Not normalised, so the offset weighs more in the push of pieces that lie farther
                // out.
                const engine::Vector3 offset = body->GetTransform().Position() - self.Position();
                body->AddForce((engine::Vector3::Down() + event.HitDirection() + offset) * k,
                               engine::ForceMode::Impulse);
            }
        }
    }
    engine::Destroy(GetGameObject());
}

void DestructibleObject::SpawnLoot() {
    std::vector<engine::TemplateRef> picks;
    if (!m_AllPossibleLoot.TryPickItems(m_LootGiveAmount, picks)) return;
    const engine::Vector3 at = GetTransform().TransformPoint(m_LootSpawnOffset);
    for (const engine::TemplateRef& pickup : picks) {
        if (pickup) engine::Instantiate(*pickup, at, engine::Quaternion::Identity());
    }
}

}  // namespace Kestrel
