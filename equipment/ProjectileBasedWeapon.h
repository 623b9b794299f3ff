// The firearm base that the hitscan gun and the launcher share: fire modes
// (safety, single, burst, automatic), the fire rate and its change over a
// continuous string of shots, dry fire on an empty magazine, the magazine
// bookkeeping per shot, the automatic reload, aiming sounds, and the reload
// state machine (all rounds at once or one per step, an optional separate
// empty-magazine reload and a closing step). Derived weapons supply the
// shot itself.
//
// Reload phases: idle -> start phase (TryStartReload) -> loop (m_Reloading)
// -> for round-by-round reloads, the closing step (m_EndingReload) -> idle
// (IsDoneReloading true, then OnReloadStop). Any stop of the player's Reload
// returns to idle at once; rounds already loaded stay.
#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/DelayedSound.h"
#include "core/audio/SoundPlayer.h"
#include "core/events/Message.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "equipment/EquipmentItem.h"

namespace engine {
class Collider;
}

namespace Kestrel {

// What one ray or launch of a weapon met. A ray that met nothing has no
// collider, and its point is the ray's far end.
struct WeaponHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
    engine::Handle<engine::Collider> collider;
};

class ProjectileBasedWeapon : public EquipmentItem {
public:
    enum FireMode : std::int32_t { None = 0, Safety = 1, SemiAuto = 2, Burst = 4, FullAuto = 8, All = -1 };
    enum class ReloadMethod { Once = 0, Progressive = 1 };

    // Animator parameters the arms controller declares.
    static constexpr const char* FireIndexParameter = "FireIndex";
    static constexpr const char* FireSpeedParameter = "FireSpeed";
    static constexpr const char* FireTrigger = "Fire";
    static constexpr const char* ReloadSpeedParameter = "ReloadSpeed";
    static constexpr const char* EmptyReloadSpeedParameter = "EmptyReloadSpeed";
    static constexpr const char* ReloadStartTrigger = "ReloadStart";
    static constexpr const char* ReloadTrigger = "Reload";
    static constexpr const char* ReloadEndTrigger = "ReloadEnd";
    static constexpr const char* EmptyReloadTrigger = "EmptyReload";
    // The fire index of a dry fire; 0 to 3 are the shots (alternate, aimed).
    static constexpr float DryFireIndex = 4.0f;

    struct FireModeSettings {
        std::int32_t Modes = SemiAuto;
        // Over the fraction shots-in-string / magazine size: a fire-rate factor.
        engine::AnimationCurve FireRateOverTime{{1.0f, 1.0f}, {1.0f, 1.0f}};
        // Seconds between single shots.
        float FireDuration = 0.22f;
        int BurstLength = 3;
        float BurstDuration = 0.3f;
        float BurstPause = 0.35f;
        int RoundsPerMinute = 450;
        bool HasDryFireAnim = false;
        bool HasAlternativeFireAnim = false;
        float FireAnimationSpeed = 1.0f;
    };

    struct ReloadSettings {
        ReloadMethod ReloadType = ReloadMethod::Once;
        float ReloadStartDuration = 0.0f;
        float ReloadDuration = 0.0f;
        float ReloadEndDuration = 0.0f;
        bool HasEmptyReload = false;
        float EmptyReloadDuration = 0.0f;
        bool ProgressiveEmptyReload = false;
        float ReloadAnimationSpeed = 1.0f;
        float EmptyReloadAnimationSpeed = 1.0f;
    };

    struct CameraForcesModule {
        std::vector<DelayedCameraForce> ReloadLoopCamForces;
        std::vector<DelayedCameraForce> ReloadStartCamForces;
        std::vector<DelayedCameraForce> ReloadEndCamForces;
        std::vector<DelayedCameraForce> EmptyReloadLoopCamForces;
        std::vector<DelayedCameraForce> HandlingCamForces;
    };

    // Spelled so.
    struct WeaponAudioSetttings {
        SoundPlayer FireSounds;
        SoundPlayer FireTailSounds;
        std::vector<DelayedSound> HandlingSounds;
        SoundPlayer AimSounds;
        std::vector<DelayedSound> ReloadSounds;
        std::vector<DelayedSound> ReloadStartSounds;
        std::vector<DelayedSound> ReloadEndSounds;
        std::vector<DelayedSound> EmptyReloadSounds;
        SoundPlayer EmptyGunSounds;
        std::vector<DelayedSound> ShellDropSounds;
        std::vector<DelayedSound> FireModeChangeSounds;
    };

    // Once per ray or launch; the muzzle effects listen.
    Message<const WeaponHit&> WeaponShoot;
    // A FireMode value.
    Value<std::int32_t> SelectedFireMode{SemiAuto};

    FireModeSettings& FireModes() { return m_FireMode; }
    const FireModeSettings& FireModes() const { return m_FireMode; }
    ReloadSettings& Reload() { return m_ReloadSettings; }
    CameraForcesModule& CameraForces() { return m_CameraForces; }
    WeaponAudioSetttings& GunAudio() { return m_GunAudio; }

    void OnAimStop() override;
    bool TryStartReload() override;
    bool TryUseOnce(engine::Camera* camera) override;
    void OnAimStart() override;
    bool IsDoneReloading() override;
    bool TryUseContinuously(engine::Camera* camera) override;
    float GetUseThreshold() const override;
    void OnUseEnd() override;
    bool CanAim() const override;
    void OnReloadStop() override;

    // The start step: burst and auto-reload waits, and the use threshold of the selected mode.
    virtual void PrepareFiring();

    int ContinuousShots() const { return m_ContinuousShots; }
    bool IsReloading() const { return m_Reloading; }
    bool IsEndingReload() const { return m_EndingReload; }
    int AmmoToLoad() const { return m_AmmoToLoad; }

protected:
    ProjectileBasedWeapon() = default;

    void Start() override;
    // One shot; derived weapons call this base first.
    virtual void Shoot(engine::Camera* camera);

    int Loaded() const { return CurrentAmmoInfo.Get().CurrentInMagazine; }
    // The fire-rate factor's inverse for the string so far, within 0.1..10.
    float FireRateScale() const;
    void PlayNow(SoundPlayer& sound);

    FireModeSettings m_FireMode;
    ReloadSettings m_ReloadSettings;
    CameraForcesModule m_CameraForces;
    WeaponAudioSetttings m_GunAudio;
    int m_ContinuousShots = 0;
    float m_AimBlockedUntil = 0.0f;
    bool m_Reloading = false;
    float m_ReloadStepEndTime = 0.0f;
    float m_ReloadStartEndTime = 0.0f;
    bool m_EndingReload = false;
    float m_BurstStepWait = 0.0f;
    float m_AutoReloadWait = 0.0f;
    bool m_AlternateFire = false;

private:
    engine::Routine BurstRoutine(engine::Camera* camera);
    engine::Routine AutoReloadRoutine();
    void BeginLoopStep();
    void LoadRounds(int count);
};

}  // namespace Kestrel
