/*
 * Runs a swing from the button to the blow. TryUseOnce checks the cooldown, picks a swing, starts
 * its animation, camera forces and sound, and leaves a routine to wait for the cast delay; CastHit
 * then builds a MeleeStrike from the shared settings and the swing's own numbers. The chosen
 * index, not a copy of the swing, links the two halves.
 */
#include "equipment/MeleeWeapon.h"

#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "core/lists/SelectionUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {

void MeleeWeapon::Start() {
    // A held button swings again once the cooldown allows.
    m_RepeatWhileHeld = true;
    if (m_Swings.empty()) {
        engine::Log::Error("Melee weapon '{}' has no swings; it cannot be used", GetGameObject().Name());
    }
}

bool MeleeWeapon::TryUseContinuously(engine::Camera* camera) {
    // Only the setting is checked here; the cooldown that paces a held button is enforced inside
    // TryUseOnce.
    return m_MeleeWeaponSettings.CanContinuouslyAttack && TryUseOnce(camera);
}

bool MeleeWeapon::TryUseOnce(engine::Camera* camera) {
    const float now = engine::Time::Now();
    // An empty list has to be refused before the lookup below, which would otherwise read index 0
    // of nothing.
    if (now < m_NextUseTime || m_Swings.empty()) return false;

    int index = 0;
    // With a reset delay of 1, a swing at second 5 allows the selection to go on until second 6; a
    // use at 6.5 skips it and takes swing 0. The delay runs from the start of the swing, not from
    // the end of its cooldown.
    if (!(m_MeleeWeaponSettings.ResetSwingsIfNotUsed && now > m_SwingResetTime)) {
        std::vector<int> order(m_Swings.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        // The selection may reorder what it is given: pick from indexes, not the swings.
        index = SelectionUtils::Select(order, m_LastSwingIndex, m_SwingSelection);
        m_LastSwingIndex = index;
    }
    const SwingData& swing = m_Swings[static_cast<std::size_t>(index)];

    m_UseThreshold = swing.Cooldown;
    m_NextUseTime = now + m_UseThreshold;
    if (m_MeleeWeaponSettings.ResetSwingsIfNotUsed) m_SwingResetTime = now + m_MeleeWeaponSettings.ResetSwingsDelay;

    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(SwingSpeedParameter, swing.AnimationSpeed);
        animator->SetFloat(SwingIndexParameter, static_cast<float>(swing.AnimationIndex));
        animator->SetTrigger(SwingTrigger);
    }
    if (EquipmentHandler* handler = Handler.Get()) {
        handler->QueueCameraForce(swing.SwingCamForce);
        handler->QueueSound(m_Swings[static_cast<std::size_t>(index)].Audio);
    }
    if (Kestrel::Player* player = Player()) {
        if (FirstPersonCamera* view = player->Camera().Get()) {
            view->AddPositionForce(swing.SwingCamPositionForce, swing.SwingCamForce.Force.Distribution);
        }
    }
    StartRoutine(DelayedHit(engine::Handle<engine::Camera>(camera), index));
    return true;
}

// By index: the handler's queue keeps a reference to the swing's camera force.
engine::Routine MeleeWeapon::DelayedHit(engine::Handle<engine::Camera> camera, int swingIndex) {
    // The swing is looked up again after the wait, so the list must not shrink while a blow is
    // pending.
    co_await engine::WaitForSeconds{m_Swings[static_cast<std::size_t>(swingIndex)].CastDelay};
    if (engine::Camera* view = camera.Get()) CastHit(*view, m_Swings[static_cast<std::size_t>(swingIndex)]);
}

IDamageable* MeleeWeapon::CastHit(engine::Camera& camera, const SwingData& swing) {
    // Counted before the sweep, so a miss counts too.
    ++m_StrikesCast;
    // NoImpactTag stays empty, so the effect is not held back by tag.
    MeleeStrike strike;
    strike.HitMask = m_MeleeWeaponSettings.HitMask;
    strike.Distance = m_MeleeWeaponSettings.CastDistance;
    strike.Radius = swing.CastRadius;
    strike.Damage = swing.DamagePerHit;
    strike.Impulse = swing.ImpactForcePerHit;
    strike.ImpactEffect = m_MeleeWeaponSettings.ImpactEffect;
    strike.DamageType = m_MeleeWeaponSettings.DamageType;
    const MeleeStrikeResult result = CastMeleeStrike(camera, strike, Player());
    if (!result.hit) return nullptr;
    if (EquipmentHandler* handler = Handler.Get()) handler->QueueCameraForce(swing.ImpactCamForce);
    // Null here can still mean a hit, on something without a damage receiver.
    return result.receiver;
}

}  // namespace Kestrel
