/*
 * Update picks a kind of sound each frame from the zombie's health and the AI's isAttacking flag.
 * Breathing and death sounds wait until the source is silent and then play directly. Attack sounds
 * run as routines, because a newly assigned clip starts after a delay of its own, and m_Attacks
 * keeps their handles so that those still waiting can be stopped at death.
 */
#include "level/ZombieSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "level/EnemyAIzombie.h"
#include "level/TargetScript.h"

namespace Kestrel {

void ZombieSounds::Start() {
    if (!audioSource) audioSource = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    m_Target = engine::Handle<TargetScript>(GetComponent<TargetScript>());
    m_Ai = engine::Handle<EnemyAIzombie>(GetComponent<EnemyAIzombie>());
}

int ZombieSounds::PendingAttacks() const {
    return static_cast<int>(std::count_if(m_Attacks.begin(), m_Attacks.end(),
                                          [](const engine::RoutineHandle& h) { return h.IsRunning(); }));
}

void ZombieSounds::Update() {
    const TargetScript* target = m_Target.Get();
    const EnemyAIzombie* ai = m_Ai.Get();
    if (target == nullptr || ai == nullptr || !audioSource) return;
    // An attacking zombie adds a routine on each frame, so finished ones are dropped here to keep
    // the list short.
    std::erase_if(m_Attacks, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    if (target->Health() > 0.0f) {
        if (ai->isAttacking) {
            PlayAttackSound();
        } else {
            PlayBreathing();
        }
        return;
    }
    // Cancels growls still waiting out their delay, which would otherwise sound after the death.
    for (const engine::RoutineHandle& attack : m_Attacks) StopRoutine(attack);
    m_Attacks.clear();
    PlayDeathSound();
}

void ZombieSounds::PlayClip(const engine::AudioClipRef& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || !clip) return;
    if (source->Clip() != clip) source->SetClip(clip);
    source->Play();
}

void ZombieSounds::PlayBreathing() {
    if (audioSource->IsPlaying()) return;
    PlayClip(engine::Random::Range(0, 2) == 0 ? breathing1 : breathing2);
}

void ZombieSounds::PlayDeathSound() {
    if (audioSource->IsPlaying()) return;
    // The upper bound is exclusive: 0 to 3 are drawn, so onDie1 plays one time in four and onDie2
    // the other three.
    PlayClip(engine::Random::Range(0, 4) == 0 ? onDie1 : onDie2);
}

void ZombieSounds::PlayAttackSound() { m_Attacks.push_back(StartRoutine(Attack())); }

engine::Routine ZombieSounds::Attack() {
    const int r = engine::Random::Range(0, 5);
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || source->IsPlaying()) co_return;
    engine::AudioClipRef clip;
    float delay = 0.0f;
    switch (r) {
        case 0: clip = Attack1; delay = 0.15f; break;
        case 1: clip = Attack2; delay = 0.1f; break;
        case 2: clip = Attack3; delay = 0.5f; break;
        // Draws 3 and 4 both end here, so Attack4 comes up twice as often as each of the others.
        default: clip = Attack4; delay = 0.25f; break;
    }
    // A clip the source already holds is replayed at once, without its delay.
    if (source->Clip() == clip) {
        source->Play();
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{delay};
    PlayClip(clip);
}

}  // namespace Kestrel
