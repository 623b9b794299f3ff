// Turns the living player into a dead one when its health reaches exactly 0:
// silences and disables the parts of the rig that must stop, drops the head
// as a loose physics body, sends the hub's Death message, asks the in-level
// flow for the failed-level screen and hangs the view camera on the falling
// head. It acts once: the vitals refuse every change at 0.
#pragma once

#include <utility>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "core/death/ILevelFailedHandler.h"
#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Kestrel {

class ILevelFailedHandler;

class PlayerDeath : public PlayerComponent {
public:
    // Halves of the push given to the head: the player's velocity times this...
    static constexpr float HeadForceFactor = 0.5f;
    // ...and a spin of up to half this on each axis, either way.
    static constexpr float HeadTorqueRange = 35.0f;

    struct DeathSettings {
        SoundPlayer DeathAudio;
        std::vector<engine::Handle<engine::GameObject>> ObjectsToDisable;
        std::vector<engine::Handle<engine::Behaviour>> BehavioursToDisable;
        std::vector<engine::Handle<engine::Collider>> CollidersToDisable;
    };

    PlayerDeath() = default;

    DeathSettings& Settings() { return m_Settings; }

    // Installed by the level's in-level flow; none outside a level.
    void SetLevelFlow(engine::Handle<ILevelFailedHandler> handler) { m_UiController = std::move(handler); }
    // The view camera's object, the one the first-person camera drives.
    void SetCamera(engine::Handle<engine::GameObject> camera) { m_Camera = std::move(camera); }
    void SetAudioSource(engine::Handle<engine::AudioSource> source) { m_AudioSource = std::move(source); }
    // A trigger on a kinematic body while alive.
    void SetHead(engine::Handle<engine::Collider> collider, engine::Handle<engine::Rigidbody> body);

    // Change listener of the player's Health.
    void OnHealthChanged(float health);
    void Die();

protected:
    // Subscribes to Health and records the head's local pose.
    void Awake() override;
    void OnDestroy() override;

    // Asks the in-level flow for the failed-level screen.
    virtual void ShowLevelFailed();

private:
    void DisableListed();
    void DropHead();
    void AttachCameraToHead();

    DeathSettings m_Settings;
    engine::Handle<ILevelFailedHandler> m_UiController;
    engine::Handle<engine::GameObject> m_Camera;
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::Collider> m_HeadCollider;
    engine::Handle<engine::Rigidbody> m_HeadRigidbody;
    engine::Vector3 m_HeadLocalPosition;
    engine::Quaternion m_HeadLocalRotation;
    engine::Handle<LivingEntity> m_Subscribed;
};

}  // namespace Kestrel
