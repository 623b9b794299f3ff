/*
 * Paces the shots and reloads of a firearm by comparing the clock with stored end times.
 * TryUseOnce sets the time of the next shot and calls Shoot, directly or through the burst
 * routine; Shoot plays the effects, takes a round and may schedule a reload. TryStartReload works
 * out how many rounds are due and starts the first phase, and repeated calls to IsDoneReloading
 * move the reload on until it returns true. Loaded reads the ammo info and not the magazine
 * itself, so RefreshAmmoInfo has to follow a change to the magazine before the count is tested.
 */
#include "equipment/ProjectileBasedWeapon.h"

#include <algorithm>

#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"

namespace Kestrel {

void ProjectileBasedWeapon::Start() { PrepareFiring(); }

// The waits are computed here and stored, so a change of fire mode or of its settings takes hold
// only when this runs again.
void ProjectileBasedWeapon::PrepareFiring() {
    // The defaults give 0.3 / 3 = 0.1 seconds between rounds; a length of 0 is read as 1 to keep
    // the division valid.
    m_BurstStepWait = m_FireMode.BurstDuration / static_cast<float>(std::max(1, m_FireMode.BurstLength));
    // TryStartReload refuses until the shot's own wait is over. With a FireDuration of 0.22 this
    // makes 0.52, well past a single shot's wait.
    m_AutoReloadWait = m_FireMode.FireDuration + 0.3f;
    switch (SelectedFireMode.Get()) {
        case SemiAuto: m_UseThreshold = m_FireMode.FireDuration; break;
        // Counted from the first round: 0.3 for the burst and 0.35 of pause make 0.65 seconds
        // between bursts.
        case Burst: m_UseThreshold = m_FireMode.BurstDuration + m_FireMode.BurstPause; break;
        // A rate of 0 would make the wait infinite; one round a minute is the slowest.
        default: m_UseThreshold = 60.0f / static_cast<float>(std::max(1, m_FireMode.RoundsPerMinute)); break;
    }
}

float ProjectileBasedWeapon::FireRateScale() const {
    // A magazine of no size has no string to speak of: its fraction stays 0.
    const int size = m_Ammo.Settings.MagazineSize;
    // The casts keep the fraction from being cut to 0: 15 shots with a magazine of 30 give 0.5.
    const float fraction = size > 0 ? static_cast<float>(m_ContinuousShots) / static_cast<float>(size) : 0.0f;
    const float factor = m_FireMode.FireRateOverTime.Evaluate(fraction);
    // A factor of 0 reads as the slowest rate rather than a division by zero.
    if (factor <= 0.0f) return factor == 0.0f ? 10.0f : 0.1f;
    // The result multiplies a wait, hence the inverse: a factor of 2 halves the time between
    // shots.
    return std::clamp(1.0f / factor, 0.1f, 10.0f);
}

void ProjectileBasedWeapon::PlayNow(SoundPlayer& sound) {
    if (EquipmentHandler* handler = Handler.Get()) handler->PlaySound(sound, 1.0f, SelectionMethod::RandomExcludeLast);
}

bool ProjectileBasedWeapon::TryUseOnce(engine::Camera* camera) {
    const float now = engine::Time::Now();
    const Kestrel::Player* player = Player();
    const int loaded = Loaded();
    const bool safety = SelectedFireMode.Get() == Safety;
    // Three reasons to refuse share this branch; the lines below sort out which of them deserve
    // the empty click.
    if (now < m_NextUseTime || (NeedsAmmo() && loaded == 0) || safety) {
        // Between two shots.
        if (loaded != 0 && !safety) return false;
        // No click until the last shot's wait has passed. A dry fire does not move m_NextUseTime,
        // so each later press can click again.
        if (!(now > m_NextUseTime)) return false;
        if (player != nullptr && player->Reload.Active()) return false;
        PlayNow(m_GunAudio.EmptyGunSounds);
        if (m_FireMode.HasDryFireAnim) {
            if (engine::Animator* animator = GetAnimator()) {
                animator->SetFloat(FireIndexParameter, DryFireIndex);
                animator->SetTrigger(FireTrigger);
            }
        }
        return false;
    }

    // The scale uses the string as it stood before this shot, so the first shot after OnUseEnd is
    // rated at fraction 0.
    m_NextUseTime = now + m_UseThreshold * FireRateScale();
    EquipmentHandler* handler = Handler.Get();
    // The string grows only while the item stays in use; otherwise this shot starts a new one at
    // 1. A whole burst adds one, not one per round.
    m_ContinuousShots = handler != nullptr && handler->UsingItem.Active() ? m_ContinuousShots + 1 : 1;

    if (SelectedFireMode.Get() == Burst) {
        StartRoutine(BurstRoutine(camera));
    } else {
        Shoot(camera);
    }
    return true;
}

engine::Routine ProjectileBasedWeapon::BurstRoutine(engine::Camera* camera) {
    // The camera may go while the burst runs; a gone one shoots from nowhere.
    const engine::Handle<engine::Camera> view(camera);
    for (int i = 0; i < m_FireMode.BurstLength; ++i) {
        // Shoot checks the ammunition each time, so a burst of 3 with 2 rounds left spends 2 and
        // the last pass does nothing.
        Shoot(view.Get());
        co_await engine::WaitForSeconds{m_BurstStepWait};
    }
}

bool ProjectileBasedWeapon::TryUseContinuously(engine::Camera* camera) {
    if ((Loaded() == 0 && NeedsAmmo()) || SelectedFireMode.Get() != FullAuto) return false;
    return TryUseOnce(camera);
}

float ProjectileBasedWeapon::GetUseThreshold() const {
    if (SelectedFireMode.Get() == FullAuto) return m_UseThreshold * FireRateScale();
    // Outside automatic fire a tenth of the wait is reported, such as 0.022 for 0.22. The full
    // wait still holds, because TryUseOnce tests m_NextUseTime.
    return m_UseThreshold / 10.0f;
}

void ProjectileBasedWeapon::OnUseEnd() { m_ContinuousShots = 0; }

void ProjectileBasedWeapon::OnAimStart() {
    EquipmentItem::OnAimStart();
    PlayNow(m_GunAudio.AimSounds);
}

void ProjectileBasedWeapon::OnAimStop() {
    EquipmentItem::OnAimStop();
    PlayNow(m_GunAudio.AimSounds);
}

bool ProjectileBasedWeapon::CanAim() const { return engine::Time::Now() > m_AimBlockedUntil; }

void ProjectileBasedWeapon::Shoot(engine::Camera* /*camera*/) {
    if (Loaded() <= 0 && NeedsAmmo()) return;
    EquipmentHandler* handler = Handler.Get();
    PlayNow(m_GunAudio.FireSounds);
    if (handler != nullptr) handler->QueueSounds(m_GunAudio.HandlingSounds);

    const Kestrel::Player* player = Player();
    const bool aiming = player != nullptr && player->Aim.Active();
    // The alternate flag counts 2 and aiming counts 1, so an aimed alternate shot gives 3. The
    // flag is read before it flips, so the first shot uses the plain animation.
    const float fireIndex = 2.0f * (m_AlternateFire ? 1.0f : 0.0f) + (aiming ? 1.0f : 0.0f);
    if (m_FireMode.HasAlternativeFireAnim) m_AlternateFire = !m_AlternateFire;
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(FireIndexParameter, fireIndex);
        animator->SetFloat(FireSpeedParameter, m_FireMode.FireAnimationSpeed);
        animator->SetTrigger(FireTrigger);
    }
    if (handler != nullptr) handler->QueueCameraForces(m_CameraForces.HandlingCamForces);

    // A weapon that needs no ammunition ends here, after its effects, and never reaches the
    // automatic reload.
    if (!NeedsAmmo() || !m_MagazineProperty) return;
    m_MagazineProperty->AdjustFloat(-1.0f, 0.0f, static_cast<float>(m_Ammo.Settings.MagazineSize));
    // Must come before the test for an empty magazine below, which would otherwise see the count
    // from before this shot.
    RefreshAmmoInfo();
    EquipmentManager* manager = handler != nullptr ? handler->GetManager() : nullptr;
    if (Loaded() == 0 && manager != nullptr && manager->AutoReload()) StartRoutine(AutoReloadRoutine());
}

engine::Routine ProjectileBasedWeapon::AutoReloadRoutine() {
    co_await engine::WaitForSeconds{m_AutoReloadWait};
    if (Kestrel::Player* player = Player()) player->Reload.TryStart();
}

bool ProjectileBasedWeapon::TryStartReload() {
    const float now = engine::Time::Now();
    // Neither a shot's wait nor an earlier reload step may still be running.
    if (!(now > m_NextUseTime && m_ReloadStepEndTime < now)) return false;
    const int loaded = Loaded();
    if (!NeedsAmmo() || loaded >= m_Ammo.Settings.MagazineSize) return false;
    EquipmentHandler* handler = Handler.Get();
    if (handler != nullptr) {
        handler->ClearQueuedCameraForces();
        handler->ClearQueuedSounds();
    }
    // The smaller of the room and the stock: 12 of 30 loaded with 10 in storage gives min(18, 10)
    // = 10.
    m_AmmoToLoad = std::min(m_Ammo.Settings.MagazineSize - loaded, CurrentAmmoInfo.Get().CurrentInStorage);
    if (m_AmmoToLoad <= 0) return false;

    engine::Animator* animator = GetAnimator();
    const bool progressive = m_ReloadSettings.ReloadType == ReloadMethod::Progressive;
    if (loaded == 0 && m_ReloadSettings.HasEmptyReload) {
        if (animator != nullptr) animator->SetFloat(EmptyReloadSpeedParameter, m_ReloadSettings.EmptyReloadAnimationSpeed);
        // A progressive reload times its opening phase with m_ReloadStartEndTime. A one-step
        // reload has no such phase, so its whole length goes into m_ReloadStepEndTime, and this
        // split is repeated for the ordinary reload below.
        if (progressive) {
            m_ReloadStartEndTime = now + m_ReloadSettings.EmptyReloadDuration;
        } else {
            m_ReloadStepEndTime = now + m_ReloadSettings.EmptyReloadDuration;
        }
        if (animator != nullptr) animator->SetTrigger(EmptyReloadTrigger);
        if (handler != nullptr) {
            handler->QueueCameraForces(m_CameraForces.EmptyReloadLoopCamForces);
            handler->QueueSounds(m_GunAudio.EmptyReloadSounds);
        }
    } else {
        if (animator != nullptr) animator->SetFloat(ReloadSpeedParameter, m_ReloadSettings.ReloadAnimationSpeed);
        if (progressive) {
            m_ReloadStartEndTime = now + m_ReloadSettings.ReloadStartDuration;
            if (animator != nullptr) animator->SetTrigger(ReloadStartTrigger);
            if (handler != nullptr) {
                handler->QueueCameraForces(m_CameraForces.ReloadStartCamForces);
                handler->QueueSounds(m_GunAudio.ReloadStartSounds);
            }
        } else {
            m_ReloadStepEndTime = now + m_ReloadSettings.ReloadDuration;
            if (animator != nullptr) animator->SetTrigger(ReloadTrigger);
            if (handler != nullptr) {
                handler->QueueCameraForces(m_CameraForces.ReloadLoopCamForces);
                handler->QueueSounds(m_GunAudio.ReloadSounds);
            }
        }
    }
    if (!progressive) RefreshAmmoInfo();
    return true;
}

// Starts the effects and the clock of one loop step; the round itself goes in when IsDoneReloading
// finds the step over.
void ProjectileBasedWeapon::BeginLoopStep() {
    if (EquipmentHandler* handler = Handler.Get()) {
        handler->QueueCameraForces(m_CameraForces.ReloadLoopCamForces);
        handler->QueueSounds(m_GunAudio.ReloadSounds);
    }
    if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(ReloadTrigger);
    m_ReloadStepEndTime = engine::Time::Now() + m_ReloadSettings.ReloadDuration;
}

// Rounds go into the magazine only as they come out of storage, and never
// past its size: ammunition that left the pouch during the reload is not
// loaded anyway, and none is taken that would not fit.
void ProjectileBasedWeapon::LoadRounds(int count) {
    if (!m_MagazineProperty || count <= 0) return;
    // With 6 of 8 loaded, a request for 5 is cut to 2. The room is read from the magazine itself,
    // not from the ammo info.
    const int room = m_Ammo.Settings.MagazineSize - static_cast<int>(m_MagazineProperty->GetFloat().Current());
    const int taken = TakeAmmoFromStorage(std::min(count, std::max(0, room)));
    if (taken > 0) {
        m_MagazineProperty->AdjustFloat(static_cast<float>(taken), 0.0f,
                                        static_cast<float>(m_Ammo.Settings.MagazineSize));
    }
}

// Has to be called repeatedly, since each call does at most one transition. The first call after
// the opening phase only enters the loop; later calls act when the current step's end time is
// reached.
bool ProjectileBasedWeapon::IsDoneReloading() {
    const float now = engine::Time::Now();
    const bool progressive = m_ReloadSettings.ReloadType == ReloadMethod::Progressive;
    if (!m_Reloading) {
        if (!(now > m_ReloadStartEndTime)) return false;
        // If neither inner case applies, no new step is timed. A progressive reload then loads
        // everything on the next call, as EmptyReloadDuration has already passed in the opening
        // phase.
        if (Loaded() == 0 && m_ReloadSettings.HasEmptyReload) {
            m_Reloading = true;
            if (m_ReloadSettings.ProgressiveEmptyReload && progressive) {
                // A single round is covered by the empty reload itself, so it goes in now, with no
                // loop or closing step.
                if (m_AmmoToLoad < 2) {
                    LoadRounds(1);
                    --m_AmmoToLoad;
                    RefreshAmmoInfo();
                    return true;
                }
                if (EquipmentHandler* handler = Handler.Get()) {
                    handler->QueueCameraForces(m_CameraForces.ReloadStartCamForces);
                    handler->QueueSounds(m_GunAudio.ReloadStartSounds);
                }
                // The first round goes in when this step ends, so 5 rounds take this step and then
                // 4 loop steps.
                m_ReloadStepEndTime = now + m_ReloadSettings.ReloadStartDuration;
                if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(ReloadStartTrigger);
            }
        } else {
            m_Reloading = true;
            // A one-step reload already set its step, effects and end when it
            // began: its rounds load one ReloadDuration after that.
            if (progressive) BeginLoopStep();
        }
        return false;
    }

    if (!(now >= m_ReloadStepEndTime)) return false;
    // An empty magazine is filled in one go unless ProgressiveEmptyReload is set, even when the
    // reload type is progressive.
    if (!progressive || (Loaded() == 0 && !m_ReloadSettings.ProgressiveEmptyReload)) {
        LoadRounds(m_AmmoToLoad);
        m_AmmoToLoad = 0;
    } else {
        if (m_AmmoToLoad > 0) {
            LoadRounds(1);
            --m_AmmoToLoad;
        }
        // With two rounds due, the end of the first step loads one and starts another; the next
        // loads the last and starts the closing step; the end of that clears m_EndingReload, and
        // the call returns true.
        if (m_AmmoToLoad > 0) {
            BeginLoopStep();
        } else if (m_EndingReload) {
            m_EndingReload = false;
        } else {
            if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(ReloadEndTrigger);
            m_EndingReload = true;
            m_ReloadStepEndTime = now + m_ReloadSettings.ReloadEndDuration;
            if (EquipmentHandler* handler = Handler.Get()) {
                handler->QueueCameraForces(m_CameraForces.ReloadEndCamForces);
                handler->QueueSounds(m_GunAudio.ReloadEndSounds);
            }
        }
    }
    RefreshAmmoInfo();
    // The count is already 0 during the closing step, so without this test the reload would be
    // reported done before its closing animation had run.
    if (m_EndingReload) return false;
    return m_AmmoToLoad == 0;
}

void ProjectileBasedWeapon::OnReloadStop() {
    m_EndingReload = false;
    // Cuts short a step that was interrupted, so its old end time cannot hold up the next reload.
    // The comparison in TryStartReload is strict, so a new one can begin only once the clock has
    // moved on.
    m_ReloadStepEndTime = engine::Time::Now();
    m_Reloading = false;
    if (EquipmentHandler* handler = Handler.Get()) {
        // Sounds and camera forces still waiting in the queues belong to the reload that has just
        // stopped and would otherwise play after it.
        handler->ClearQueuedSounds();
        handler->ClearQueuedCameraForces();
    }
}

}  // namespace Kestrel
