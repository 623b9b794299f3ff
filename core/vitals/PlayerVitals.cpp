/*
 * Adds stamina, movement sounds and ear ringing to the inherited health rules. Start hooks the Run
 * tryer, the jump and crouch listeners and the shake broadcast, and OnDestroy takes the listeners
 * off again. Update runs the inherited regeneration first, then stamina, breathing, item use and
 * ear recovery. The pause of the stamina regeneration links these parts: running, run attempts,
 * jumps and item use set it, and the breathing sound reads it.
 */
#include "core/vitals/PlayerVitals.h"

#include <algorithm>

#include "core/camera/ShakeManager.h"
#include "core/entity/Player.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Kestrel {

PlayerVitals::PlayerVitals() {
    // The player's own tuning, whatever the entity defaults become.
    Settings().MaxHealth = 100.0f;
    Reactions().MinFallSpeed = 4.0f;
    Reactions().MaxFallSpeed = 15.0f;
    Reactions().GetHitMax = 30.0f;
    Reactions().TimeBetweenScreams = 1.0f;
}

Kestrel::Player* PlayerVitals::Player() const {
    // An empty handle starts a new search, so a failed lookup is tried again at the next call.
    if (!m_Player) m_Player = engine::Handle<Kestrel::Player>(GetComponentInParent<Kestrel::Player>(true));
    return m_Player.Get();
}

void PlayerVitals::ModifyStamina(float amount) {
    if (Kestrel::Player* player = Player()) {
        player->Stamina.Set(std::clamp(player->Stamina.Get() + amount, 0.0f, StaminaScaleTop));
    }
}

bool PlayerVitals::CanStartRun() {
    m_Stamina.Regeneration.Pause();
    const Kestrel::Player* player = Player();
    return player != nullptr && player->Stamina.Get() > 0.0f;
}

void PlayerVitals::OnJump() {
    // The cost is clamped, not checked: with 10 stamina left, a jump costing 15 ends at 0.
    ModifyStamina(-m_Stamina.JumpStaminaTake);
    m_MovementSounds.JumpAudio.Play(SelectionMethod::RandomExcludeLast, AudioSource().Get(), 1.0f);
    m_Stamina.Regeneration.Pause();
}

void PlayerVitals::OnCrouchStart() {
    m_MovementSounds.CrouchAudio.Play(SelectionMethod::RandomExcludeLast, AudioSource().Get(), 1.0f);
}

void PlayerVitals::OnCrouchStop() {
    m_MovementSounds.StandUpAudio.Play(SelectionMethod::RandomExcludeLast, AudioSource().Get(), 1.0f);
}

void PlayerVitals::OnShakeEvent(const ShakeEventData& data) {
    if (data.ShakeType() != ShakeType::Explosion) return;
    // A blast that reaches nowhere rings no ears (and would divide by zero below).
    if (data.Radius() <= 0.0f) return;
    const float radiusSquared = data.Radius() * data.Radius();

    const float distanceSquared = (GetTransform().Position() - data.Position()).SqrMagnitude();
    // No radius test: at or beyond the radius t is 0, which restores full volume and rings silently.
    const float t = 1.0f - std::min(1.0f, distanceSquared / radiusSquared);
    // For a radius of 10 and a blast 5 away, t is 1 - 25/100 = 0.75, so a VolumeDecrease of 0.5
    // gives a volume of 0.625. The volume is set from this blast alone, whatever an earlier one
    // left.
    engine::AudioListener::SetVolume(1.0f - m_EarRinging.VolumeDecrease * t);
    m_EarRinging.Audio.Play(SelectionMethod::RandomExcludeLast, AudioSource().Get(), t);
}

bool PlayerVitals::TryChangeHealth(HealthEventData event) { return EntityVitals::TryChangeHealth(event); }

void PlayerVitals::Start() {
    Kestrel::Player* player = Player();
    if (player == nullptr) {
        engine::Log::Error("Player vitals on '{}' found no player on the object or above it; disabled",
                           GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    player->Run.SetStartTryer(TryerDelegate::Bind(this, &PlayerVitals::CanStartRun));
    player->Jump.AddStartListener(Callback<>::Bind(this, &PlayerVitals::OnJump));
    player->Crouch.AddStartListener(Callback<>::Bind(this, &PlayerVitals::OnCrouchStart));
    player->Crouch.AddStopListener(Callback<>::Bind(this, &PlayerVitals::OnCrouchStop));
    ShakeManager::ShakeEvent().AddListener(Callback<ShakeEventData>::Bind(this, &PlayerVitals::OnShakeEvent));
    // Set only after the listener is added, so OnDestroy skips the removal when Start gave up or
    // never ran.
    m_ShakeSubscribed = true;
}

void PlayerVitals::OnDestroy() {
    // The broadcast outlives every scene.
    if (m_ShakeSubscribed) {
        ShakeManager::ShakeEvent().RemoveListener(Callback<ShakeEventData>::Bind(this, &PlayerVitals::OnShakeEvent));
        m_ShakeSubscribed = false;
    }
    // Reads the cached handle instead of calling Player(), so that destruction starts no new
    // search of the hierarchy.
    if (Kestrel::Player* player = m_Player.Get()) {
        player->Jump.RemoveStartListener(Callback<>::Bind(this, &PlayerVitals::OnJump));
        player->Crouch.RemoveStartListener(Callback<>::Bind(this, &PlayerVitals::OnCrouchStart));
        player->Crouch.RemoveStopListener(Callback<>::Bind(this, &PlayerVitals::OnCrouchStop));
    }
    // The base takes off the fall and health listeners its Awake added; an override without this
    // call would leave them behind.
    EntityVitals::OnDestroy();
}

void PlayerVitals::Update() {
    EntityVitals::Update();
    // Must come before the steps below, which dereference Player() without a test of their own.
    if (Player() == nullptr) return;
    const float deltaTime = engine::Time::DeltaTime();
    UpdateStamina(deltaTime);
    UpdateHeavyBreathing();
    UpdateItemUse();
    RecoverEarRinging(deltaTime);
}

void PlayerVitals::UpdateStamina(float deltaTime) {
    const Kestrel::Player& player = *Player();
    StatRegenData& regeneration = m_Stamina.Regeneration;
    if (player.Run.Active()) {
        // Renewed at every update of a run. At the default 30 per second, a full 100 drains in
        // about 3.3 seconds.
        regeneration.Pause();
        ModifyStamina(-m_Stamina.DepletionRate * deltaTime);
    } else if (regeneration.CanRegenerate() && player.Stamina.Get() < StaminaScaleTop) {
        ModifyStamina(regeneration.Speed * deltaTime);
    }
}

void PlayerVitals::UpdateHeavyBreathing() {
    const StatRegenData& regeneration = m_Stamina.Regeneration;
    // Regeneration that is disabled counts as held off too, so the breathing is heard while
    // stamina stays at 0, not while it is recovering.
    const bool heldOff = !regeneration.Enabled || regeneration.IsPaused();
    const float now = engine::Time::Now();
    if (heldOff && Player()->Stamina.Get() == 0.0f && now - m_LastHeavyBreathTime > m_Stamina.BreathingHeavyDuration) {
        m_LastHeavyBreathTime = now;
        m_Stamina.BreathingHeavyAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
    }
}

void PlayerVitals::UpdateItemUse() {
    const Kestrel::Player& player = *Player();
    // A use is recorded as a moment, not a state, so the item counts as in use until that moment
    // is UseWindow old. Several updates can fall within the window, and each may renew the pause.
    if (engine::Time::Now() - player.UseOnce.LastExecutionTime() >= UseWindow) return;
    const engine::Handle<EquipmentItem>& item = player.ActiveEquipmentItem.Get();
    if (!item) return;
    if (!m_StaminaCostQuery) {
        // The flag is needed because this branch can be reached at many updates.
        if (!m_WarnedNoCostQuery) {
            engine::Log::Warning("Player vitals on '{}' cannot read the stamina cost of the item in use; ignored",
                                 GetGameObject().Name());
            m_WarnedNoCostQuery = true;
        }
        return;
    }
    // Only the sign of the cost matters here: it holds regeneration off and takes no stamina.
    if (m_StaminaCostQuery(item) > 0.0f) m_Stamina.Regeneration.Pause();
}

void PlayerVitals::RecoverEarRinging(float deltaTime) {
    const float volume = engine::AudioListener::Volume();
    // The exact comparison works because MoveTowards stops at its target instead of passing it. At
    // the default 0.15 per second, a volume of 0.5 needs about 3.3 seconds to return to 1.
    if (volume == 1.0f) return;
    engine::AudioListener::SetVolume(
        engine::Mathf::MoveTowards(volume, 1.0f, m_EarRinging.VolumeGainSpeed * deltaTime));
}

}  // namespace Kestrel
