// The death of a living entity other than the player: when its health
// reaches exactly 0 it plays the death sound, may fire the death animation,
// deactivates and disables what the scene lists (removing animators outright),
// schedules the removal of the object and sends the hub's Death message.
#pragma once

#include <utility>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "core/entity/EntityComponent.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine

namespace Kestrel {

class EntityDeathHandler : public EntityComponent {
public:
    static constexpr const char* DeathTrigger = "Death";

    struct DeathSettings {
        SoundPlayer DeathAudio;
        std::vector<engine::Handle<engine::GameObject>> ObjectsToDisable;
        // Animators among them are removed rather than disabled.
        std::vector<engine::Handle<engine::Behaviour>> BehavioursToDisable;
        std::vector<engine::Handle<engine::Collider>> CollidersToDisable;
        bool EnableDeathAnim = false;
        // Seconds of game clock between death and the removal of the entity's object.
        float DestroyTimer = 0.0f;
    };

    EntityDeathHandler() = default;

    DeathSettings& Settings() { return m_Settings; }
    void SetAudioSource(engine::Handle<engine::AudioSource> source) { m_AudioSource = std::move(source); }
    // The animator with the death trigger, or none.
    void SetAnimator(engine::Handle<engine::Animator> animator) { m_Animator = std::move(animator); }

    // Change listener of the entity's Health.
    void OnHealthChanged(float health);
    void Die();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    DeathSettings m_Settings;
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<LivingEntity> m_Subscribed;
};

}  // namespace Kestrel
