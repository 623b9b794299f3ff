/*
 * Drives the bare arms: raising and hiding them, feeding the player's running and jumping to the
 * animator, and punching in turn through a list of animations. Two deadlines steer it:
 * m_NextUseTime holds back the next use, and m_ArmsHideTime tells Update when idle arms go down. A
 * use with the arms down only raises them; with the arms up it goes through Punch and, after a
 * delay, DelayedPunch to CastPunch, which makes the actual strike. Start's listeners stay attached
 * while an item is held, so several handlers ask IsUnarmed first.
 */
#include "equipment/Unarmed.h"

#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {

// Without a player the answer is false, so the handlers that ask this do nothing instead of acting
// for nobody.
bool Unarmed::IsUnarmed() const {
    Kestrel::Player* player = Player();
    return player != nullptr && !player->EquippedItem.Get();
}

// The flag is kept even without an animator, since TryUseOnce and Update decide by it and not by
// the animator's state.
void Unarmed::SetArmsVisible(bool visible) {
    m_ArmsVisible = visible;
    if (engine::Animator* animator = GetAnimator()) animator->SetBool(ArmsShownParameter, visible);
}

void Unarmed::Start() {
    if (Kestrel::Player* player = Player()) {
        player->Run.AddStartListener(Callback<>::Bind(this, &Unarmed::OnRunStart));
        player->Run.AddStopListener(Callback<>::Bind(this, &Unarmed::OnRunStop));
        player->Jump.AddStartListener(Callback<>::Bind(this, &Unarmed::OnJump));
        player->IsGrounded.AddChangeListener(Callback<bool>::Bind(this, &Unarmed::OnGroundedChanged));
        // Remembers that the listeners were really added: if there was no player at Start,
        // OnDestroy must not remove what was never attached.
        m_Subscribed = true;
    }
    // Written to the animator once here, so a later change of RunAnimSpeed has no effect until it
    // is set again.
    if (engine::Animator* animator = GetAnimator()) animator->SetFloat(RunSpeedParameter, m_GeneralUnarmedSettings.RunAnimSpeed);
    if (m_GeneralUnarmedSettings.AlwaysShowArms) SetArmsVisible(true);
}

void Unarmed::OnDestroy() {
    Kestrel::Player* player = Player();
    if (!m_Subscribed || player == nullptr) return;
    // Each removal binds the same object and method as its partner in Start. A listener added
    // there needs its match here, or the player would go on calling a destroyed object.
    player->Run.RemoveStartListener(Callback<>::Bind(this, &Unarmed::OnRunStart));
    player->Run.RemoveStopListener(Callback<>::Bind(this, &Unarmed::OnRunStop));
    player->Jump.RemoveStartListener(Callback<>::Bind(this, &Unarmed::OnJump));
    player->IsGrounded.RemoveChangeListener(Callback<bool>::Bind(this, &Unarmed::OnGroundedChanged));
}

// Not limited to bare hands, unlike the jump: the running flag follows the player even with an
// item held, so it is already right when the arms come back.
void Unarmed::OnRunStart() {
    if (engine::Animator* animator = GetAnimator()) animator->SetBool(RunningParameter, true);
}

void Unarmed::OnRunStop() {
    if (engine::Animator* animator = GetAnimator()) animator->SetBool(RunningParameter, false);
    if (!IsUnarmed()) {
        m_NextUseTime = engine::Time::Now() + m_PunchingSettings.Cooldown;
        SetArmsVisible(false);
    }
}

void Unarmed::OnJump() {
    if (!IsUnarmed()) return;
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetBool(AirborneParameter, true);
        // Only a jump sets this flag, while walking off an edge sets just the airborne one below,
        // which lets the animator tell a jump from a fall.
        animator->SetBool(JumpedParameter, true);
    }
}

void Unarmed::OnGroundedChanged(bool grounded) {
    engine::Animator* animator = GetAnimator();
    if (!IsUnarmed() || animator == nullptr) return;
    if (!grounded) {
        animator->SetTrigger(LeaveGroundTrigger);
        animator->SetBool(AirborneParameter, true);
        return;
    }
    // Landing clears both flags, whichever of them was set, and then restarts the cooldown, so a
    // punch cannot come in the same moment as the landing.
    animator->SetBool(AirborneParameter, false);
    animator->SetBool(JumpedParameter, false);
    m_NextUseTime = engine::Time::Now() + m_PunchingSettings.Cooldown;
}

void Unarmed::Update() {
    if (!IsUnarmed() || m_GeneralUnarmedSettings.AlwaysShowArms) return;
    // The visible flag makes this happen once: SetArmsVisible clears it, so the hide trigger is
    // not fired again on later frames.
    if (engine::Time::Now() > m_ArmsHideTime && m_ArmsVisible) {
        SetArmsVisible(false);
        if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(HideArmsTrigger);
    }
}

// Bare hands have no item, so the argument is ignored. The arms come up at once only if they are
// always shown or the player is already running, because OnRunStart will not be called again for
// that run; otherwise the first use raises them.
void Unarmed::Wield(const std::shared_ptr<SaveableItem>& /*item*/) {
    Kestrel::Player* player = Player();
    if (m_GeneralUnarmedSettings.AlwaysShowArms || (player != nullptr && player->Run.Active())) SetArmsVisible(true);
    m_NextUseTime = engine::Time::Now() + m_PunchingSettings.Cooldown;
}

void Unarmed::Unwield() {
    engine::Animator* animator = GetAnimator();
    if (animator != nullptr) {
        // Has to come before SetArmsVisible(false), which clears the flag tested here; the other
        // way round the hide animation would never be triggered.
        if (m_ArmsVisible) animator->SetTrigger(HideArmsTrigger);
        animator->SetBool(AirborneParameter, false);
    }
    SetArmsVisible(false);
}

// Returns true only for a real punch. A use is refused during the cooldown, up to and including
// its last instant, in the air, and without a player, and a refused use moves neither deadline.
bool Unarmed::TryUseOnce(engine::Camera* /*camera*/) {
    const float now = engine::Time::Now();
    Kestrel::Player* player = Player();
    if (!(now > m_NextUseTime) || player == nullptr || !player->IsGrounded.Get()) return false;
    // Both deadlines move before the branch, so raising the fists costs a cooldown as well. With
    // ArmsShowDuration 3, a use at 10 s keeps the arms up until 13 s, and a punch at 12 s extends
    // that to 15 s.
    m_NextUseTime = now + m_PunchingSettings.Cooldown;
    m_ArmsHideTime = now + m_GeneralUnarmedSettings.ArmsShowDuration;
    if (m_ArmsVisible) {
        Punch();
        return true;
    }
    // The first use only raises the fists.
    SetArmsVisible(true);
    return false;
}

void Unarmed::Punch() {
    // Steps through the animations and wraps round: with an AnimationAmount of 3, index 1 is
    // followed by 2 and then by 0. An amount of 1 or less gives 0 every time.
    const int index = m_LastPunchIndex + 1 < m_PunchingSettings.AnimationAmount ? m_LastPunchIndex + 1 : 0;
    if (engine::Animator* animator = GetAnimator()) {
        // The index is written before the trigger, so the animator already has the right punch to
        // pick when the trigger fires.
        animator->SetFloat(PunchIndexParameter, static_cast<float>(index));
        animator->SetTrigger(PunchTrigger);
    }
    if (EquipmentHandler* handler = Handler.Get()) {
        handler->QueueCameraForce(m_PunchingSettings.PunchCamForce);
        handler->QueueSound(m_PunchingSettings.PunchAudio);
    }
    m_LastPunchIndex = index;
    Kestrel::Player* player = Player();
    FirstPersonCamera* view = player != nullptr ? player->Camera().Get() : nullptr;
    // Without a view the handle is empty: the swing still plays with its sound and camera kick,
    // but DelayedPunch then casts nothing.
    StartRoutine(DelayedPunch(engine::Handle<engine::Camera>(view != nullptr ? view->ViewCamera() : nullptr)));
}

engine::Routine Unarmed::DelayedPunch(engine::Handle<engine::Camera> camera) {
    // The strike is cast this long after the swing begins, from wherever the camera looks by then
    // and not from where it looked at the button press.
    co_await engine::WaitForSeconds{m_PunchingSettings.CastDelay};
    if (engine::Camera* view = camera.Get()) CastPunch(*view);
}

// Counts every cast, misses included. A miss returns null; a hit adds a second camera kick to the
// one Punch queued for the swing and returns the receiver the strike reported.
IDamageable* Unarmed::CastPunch(engine::Camera& camera) {
    ++m_PunchesCast;
    MeleeStrike strike;
    strike.HitMask = m_PunchingSettings.HitMask;
    strike.Distance = m_PunchingSettings.CastDistance;
    strike.Radius = m_PunchingSettings.CastRadius;
    strike.Damage = m_PunchingSettings.DamagePerHit;
    strike.Impulse = m_PunchingSettings.ImpactForcePerHit;
    strike.ImpactEffect = m_PunchingSettings.ImpactEffect;
    strike.DamageType = m_PunchingSettings.DamageType;
    strike.NoImpactTag = NoImpactTag;
    const MeleeStrikeResult result = CastMeleeStrike(camera, strike, Player());
    if (!result.hit) return nullptr;
    if (EquipmentHandler* handler = Handler.Get()) handler->QueueCameraForce(m_PunchingSettings.ImpactCamForce);
    return result.receiver;
}

}  // namespace Kestrel
