// The player's vitals: everything of EntityVitals, plus stamina (running
// drains it, jumping costs a fixed amount, using an item that costs stamina
// holds its regeneration off), the jump, crouch, stand-up and heavy-breathing
// sounds, and the ear ringing after a nearby explosion, which lowers the
// game's global listener volume until it recovers. Stamina lives in the
// player's Stamina value.
#pragma once

#include <functional>
#include <utility>

#include "core/audio/SoundPlayer.h"
#include "core/vitals/EntityVitals.h"
#include "core/vitals/StatRegenData.h"
#include "engine/core/Object.h"

namespace Kestrel {

class Player;
class EquipmentItem;
class ShakeEventData;

class PlayerVitals : public EntityVitals {
public:
    // Stamina runs on this fixed scale.
    static constexpr float StaminaScaleTop = 100.0f;
    // How long after a use the item's stamina cost still holds regeneration off, seconds.
    static constexpr float UseWindow = 0.1f;

    struct StaminaSettings {
        // Per second of running.
        float DepletionRate = 30.0f;
        StatRegenData Regeneration;
        SoundPlayer BreathingHeavyAudio;
        // Shortest time between two heavy-breathing sounds, seconds.
        float BreathingHeavyDuration = 11.0f;
        float JumpStaminaTake = 15.0f;
    };

    struct MovementSoundSettings {
        SoundPlayer JumpAudio;
        SoundPlayer CrouchAudio;
        SoundPlayer StandUpAudio;
    };

    struct EarRingingSettings {
        SoundPlayer Audio;
        // How far an explosion right at the listener lowers the global volume.
        float VolumeDecrease = 0.5f;
        // Per second, back toward a global volume of 1.
        float VolumeGainSpeed = 0.15f;
    };

    // The stamina cost per use of the wielded item. The item types live in
    // the equipment layer, which installs this; without it an item in use
    // costs nothing here (logged once).
    using StaminaCostQuery = std::function<float(const engine::Handle<EquipmentItem>&)>;

    PlayerVitals();

    StaminaSettings& Stamina() { return m_Stamina; }
    const StaminaSettings& Stamina() const { return m_Stamina; }
    MovementSoundSettings& MovementSounds() { return m_MovementSounds; }
    EarRingingSettings& EarRinging() { return m_EarRinging; }
    void SetStaminaCostQuery(StaminaCostQuery query) { m_StaminaCostQuery = std::move(query); }

    // The Player on this object or its nearest ancestor; cached.
    Kestrel::Player* Player() const;

    // Stamina += amount, kept within 0..100.
    void ModifyStamina(float amount);
    // Start tryer of Run: pauses stamina regeneration (refused or not) and allows a run above 0.
    bool CanStartRun();
    void OnJump();
    void OnCrouchStart();
    void OnCrouchStop();
    // Listener of the explosion shake broadcast.
    void OnShakeEvent(const ShakeEventData& data);

    bool TryChangeHealth(HealthEventData event) override;

protected:
    // Replaces the inherited start step: health is not reset, the creation-time tryer stays.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateStamina(float deltaTime);
    void UpdateHeavyBreathing();
    void UpdateItemUse();
    void RecoverEarRinging(float deltaTime);

    StaminaSettings m_Stamina;
    MovementSoundSettings m_MovementSounds;
    EarRingingSettings m_EarRinging;
    StaminaCostQuery m_StaminaCostQuery;
    mutable engine::Handle<Kestrel::Player> m_Player;
    // Game-clock seconds.
    float m_LastHeavyBreathTime = 0.0f;
    bool m_ShakeSubscribed = false;
    bool m_WarnedNoCostQuery = false;
};

}  // namespace Kestrel
