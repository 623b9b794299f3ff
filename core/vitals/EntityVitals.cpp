/*
 * Turns two signals of the entity into reactions: a hard landing becomes a negative health event
 * sent through ChangeHealth, and a drop in Health drives the animator and the scream. The two can
 * chain, since a landing that the tryer lets through lowers Health.
 */
#include "core/vitals/EntityVitals.h"

#include <cmath>

#include "core/entity/LivingEntity.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace Kestrel {

void EntityVitals::Awake() {
    if (!InstallTryer()) return;
    LivingEntity* entity = Entity();
    entity->FallImpact.AddListener(Callback<float>::Bind(this, &EntityVitals::OnFallImpact));
    entity->Health.AddChangeListener(Callback<float>::Bind(this, &EntityVitals::OnHealthChanged));
    m_Subscribed = engine::Handle<LivingEntity>(entity);
}

void EntityVitals::OnDestroy() {
    // Uses the stored hub, not a new lookup, so the listeners leave the object they were added to;
    // it is empty when Awake found none.
    LivingEntity* entity = m_Subscribed.Get();
    if (entity == nullptr) return;
    entity->FallImpact.RemoveListener(Callback<float>::Bind(this, &EntityVitals::OnFallImpact));
    entity->Health.RemoveChangeListener(Callback<float>::Bind(this, &EntityVitals::OnHealthChanged));
}

void EntityVitals::OnHealthChanged(float health) {
    const LivingEntity* entity = Entity();
    if (entity == nullptr) return;
    const float delta = health - entity->Health.GetPrevious();
    if (delta >= 0.0f) return;

    if (engine::Animator* animator = m_Animator.Get()) {
        // A drop from 80 to 65 is a delta of -15, which a GetHitMax of 30 turns into 0.5.
        animator->SetFloat(HurtAmountParameter, std::fabs(delta / m_Reactions.GetHitMax));
        animator->SetTrigger(HurtTrigger);
    }
    const float now = engine::Time::Now();
    if (now > m_NextHurtSoundTime) {
        m_Reactions.HurtAudio.Play(SelectionMethod::RandomExcludeLast, AudioSource().Get(), 1.0f);
        m_NextHurtSoundTime = now + m_Reactions.TimeBetweenScreams;
    }
}

void EntityVitals::OnFallImpact(float speed) {
    LivingEntity* entity = Entity();
    if (entity == nullptr || speed < m_Reactions.MinFallSpeed) return;
    // With the default maximum of 15, landing at 7.5 m/s asks for -50.
    entity->ChangeHealth.Try(HealthEventData(-(speed / m_Reactions.MaxFallSpeed * HealthScaleTop)));
    // The thud belongs to the landing, whether or not it still hurt.
    m_Reactions.FallDamageAudio.Play(SelectionMethod::Random, AudioSource().Get(), 1.0f);
}

}  // namespace Kestrel
