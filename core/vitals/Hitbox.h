// A body-part collider of a living entity (head, torso, a limb of a ragdoll).
// A weapon hands it the health event; it tells its scene callbacks, scales
// the damage by its body part's multiplier and forwards it to the entity's
// ChangeHealth attempt, and once the entity is dead it pushes its own body
// with the hit's impulse so that the ragdoll reacts. It thuds once, the first
// time the body part strikes something hard.
#pragma once

#include "core/audio/SoundPlayer.h"
#include "core/vitals/HealthEventData.h"
#include "core/vitals/IDamageable.h"
#include "core/vitals/IHitbox.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/SceneEvent.h"

namespace engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Kestrel {

class Hitbox : public engine::Behaviour, public IDamageable, public IHitbox {
public:
    // Scene callbacks: the event as received, and its delta alone (both unscaled).
    using DamageEvent = engine::SceneEvent<HealthEventData>;
    using DamageEventSimple = engine::SceneEvent<float>;

    // Squared relative speed (m²/s²) above which a contact counts as a strike: about 2.24 m/s.
    static constexpr float ImpactSpeedSquared = 5.0f;

    struct HitboxSettings {
        // On the delta forwarded to the entity (a head might use more than 1).
        float DamageMultiplier = 1.0f;
        SoundPlayer GroundImpactSound;
    };

    Hitbox() = default;

    HitboxSettings& Settings() { return m_Settings; }
    DamageEvent& OnDamageEvent() { return m_OnDamageEvent; }
    DamageEventSimple& OnDamageEventSimple() { return m_OnDamageEventSimple; }

    void TakeDamage(const HealthEventData& event) override;
    // The hub on this object or its nearest ancestor, found at creation; none without one.
    LivingEntity* GetEntity() const override;
    // The collider on this object, found at creation.
    engine::Collider* Collider() const;
    // The rigid body on this object, found at creation, or none.
    engine::Rigidbody* Body() const;
    bool ImpactSoundPlayed() const { return m_ImpactSoundPlayed; }

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    HitboxSettings m_Settings;
    DamageEvent m_OnDamageEvent;
    DamageEventSimple m_OnDamageEventSimple;
    engine::Handle<engine::Collider> m_Collider;
    engine::Handle<engine::Rigidbody> m_Body;
    engine::Handle<LivingEntity> m_Entity;
    bool m_ImpactSoundPlayed = false;
};

}  // namespace Kestrel
