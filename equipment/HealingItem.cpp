#include "equipment/HealingItem.h"

#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {

namespace {

// A speed of 0 or less would divide by zero; such a heal plays at its base pace.
float UsableSpeed(float speed) { return speed > 0.0f ? speed : 1.0f; }

}  // namespace

void HealingItem::Wield(const std::shared_ptr<SaveableItem>& /*item*/) {
    if (m_IsHealing) return;
    m_IsHealing = true;
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(UseSpeedParameter, UsableSpeed(m_HealingSettings.UseAnimSpeed));
        animator->SetTrigger(UseTrigger);
    }
    StartRoutine(HealRoutine());
}

engine::Routine HealingItem::HealRoutine() {
    const float giveHealthAt = m_HealingSettings.GiveHealthDelay / UsableSpeed(m_HealingSettings.UseAnimSpeed);
    const float restOfHeal = m_HealingSettings.GiveHealthDelay - giveHealthAt;
    if (EquipmentHandler* handler = Handler.Get()) {
        handler->QueueCameraForces(m_HealingCameraForces);
        handler->QueueSounds(m_HealingAudio);
    }
    if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(UseTrigger);
    co_await engine::WaitForSeconds{giveHealthAt};

    if (Kestrel::Player* player = Player()) {
        const float amount = engine::Random::Range(m_HealingSettings.MinHealingAmount, m_HealingSettings.MaxHealingAmount);
        // A refused change (the vitals' limits) still ends the heal normally.
        player->ChangeHealth.Try(HealthEventData(amount));
    }
    co_await engine::WaitForSeconds{restOfHeal};

    if (Kestrel::Player* player = Player()) player->Healing.ForceStop();
    m_IsHealing = false;
}

}  // namespace Kestrel
