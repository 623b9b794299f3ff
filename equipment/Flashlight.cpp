/*
 * Runs the flashlight's switch: an accepted use flips the on flag at once, while the light itself
 * follows in a routine after the switch's duration. Changed durations and animation speed take
 * effect only through ApplySettings; the light and its fade are read at each use.
 */
#include "equipment/Flashlight.h"

#include "core/lights/LightEffect.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/HealingItem.h"

namespace Kestrel {

void Flashlight::Start() { ApplySettings(); }

void Flashlight::ApplySettings() {
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(HealingItem::UseSpeedParameter, m_FlashlightSettings.AnimSwitchSpeed);
    }
    m_UseThreshold = m_FlashlightSettings.SwitchDuration;
    m_SwitchWait = engine::WaitForSeconds{m_FlashlightSettings.SwitchDuration};
}

bool Flashlight::TryUseOnce(engine::Camera* /*camera*/) {
    const float now = engine::Time::Now();
    if (now < m_NextUseTime) return false;
    // With a threshold of 0.5, a use at 2.0 makes the next one possible from 2.5.
    m_NextUseTime = now + m_UseThreshold;
    if (EquipmentHandler* handler = Handler.Get()) {
        // The flag still holds the old state here, so a light that is on gets the switch-off
        // sound.
        handler->QueueSound(m_LightOn ? m_FlashlightAudio.SwitchOffClip : m_FlashlightAudio.SwitchOnClip);
    }
    if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(HealingItem::UseTrigger);
    m_LightOn = !m_LightOn;
    if (m_FlashlightSettings.Light) StartRoutine(SwitchRoutine());
    return true;
}

engine::Routine Flashlight::SwitchRoutine() {
    co_await m_SwitchWait;
    // Fetched after the wait, as the light may be gone by then.
    LightEffect* light = m_FlashlightSettings.Light.Get();
    if (light == nullptr) co_return;
    if (m_LightOn) {
        light->Play(m_FlashlightSettings.LightFadeIn);
    } else {
        light->Stop(m_FlashlightSettings.LightFadeIn);
    }
}

}  // namespace Kestrel
