// A zombie's voice: breathing while it chases, attack growls while it
// attacks, death moans once it is dead, each clip drawn at random and never
// cutting one that still sounds.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace Kestrel {

class EnemyAIzombie;
class TargetScript;

class ZombieSounds final : public engine::Behaviour {
public:
    engine::AudioClipRef breathing1, breathing2;
    engine::AudioClipRef onDie1, onDie2;
    engine::AudioClipRef Attack1, Attack2, Attack3, Attack4;
    engine::Handle<engine::AudioSource> audioSource;

    // Attack routines still waiting to play.
    int PendingAttacks() const;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayBreathing();
    void PlayAttackSound();
    void PlayDeathSound();
    engine::Routine Attack();
    // Assigns `clip` unless the source holds it already, then plays.
    void PlayClip(const engine::AudioClipRef& clip);

    engine::Handle<TargetScript> m_Target;
    engine::Handle<EnemyAIzombie> m_Ai;
    std::vector<engine::RoutineHandle> m_Attacks;
};

}  // namespace Kestrel
