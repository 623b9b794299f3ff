// The vitals of a creature with a body: the health rules of GenericVitals,
// plus damage from hard landings and the hurt reaction (animator parameters
// and a scream that is not repeated too often).
#pragma once

#include <utility>

#include "core/audio/SoundPlayer.h"
#include "core/vitals/GenericVitals.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Kestrel {

class EntityVitals : public GenericVitals {
public:
    // Animator parameters of the hurt reaction.
    static constexpr const char* HurtAmountParameter = "GetHitAmount";
    static constexpr const char* HurtTrigger = "GetHit";

    struct ReactionSettings {
        // Landing speeds (m/s): below the minimum nothing happens; the maximum removes 100 before resistance.
        float MinFallSpeed = 4.0f;
        float MaxFallSpeed = 15.0f;
        SoundPlayer HurtAudio;
        // Shortest time between two screams, seconds.
        float TimeBetweenScreams = 1.0f;
        SoundPlayer FallDamageAudio;
        // The health drop that maps to a hurt amount of 1.
        float GetHitMax = 30.0f;
    };

    EntityVitals() = default;

    ReactionSettings& Reactions() { return m_Reactions; }
    const ReactionSettings& Reactions() const { return m_Reactions; }

    // Receives the hurt parameters; none skips them.
    void SetAnimator(engine::Handle<engine::Animator> animator) { m_Animator = std::move(animator); }

    // Change listener of the entity's Health.
    void OnHealthChanged(float health);
    // Listener of the entity's FallImpact (absolute vertical speed at touch-down).
    void OnFallImpact(float speed);

protected:
    // Installs the tryer and the fall and hurt listeners, before any start step.
    void Awake() override;
    void OnDestroy() override;

private:
    ReactionSettings m_Reactions;
    engine::Handle<engine::Animator> m_Animator;
    // Game-clock seconds: no scream before this time.
    float m_NextHurtSoundTime = 0.0f;
    // The hub the listeners were added to, to take them away again.
    engine::Handle<LivingEntity> m_Subscribed;
};

}  // namespace Kestrel
