// A consumable heal (a medkit). Holding it is using it: the heals manager
// has it equipped when the player's Healing activity starts, and on wield it
// plays the heal, gives a random amount of health part-way through, and at
// the end stops Healing, whereupon the heals manager uses up one heal item
// and gives back what was held before.
#pragma once

#include <vector>

#include "core/audio/DelayedSound.h"
#include "engine/routine/Routine.h"
#include "equipment/DelayedCameraForce.h"
#include "equipment/EquipmentItem.h"

namespace Kestrel {

class HealingItem : public EquipmentItem {
public:
    // The arms controller's use parameters; the flashlight's click shares them.
    static constexpr const char* UseSpeedParameter = "UseSpeed";
    static constexpr const char* UseTrigger = "Use";

    struct HealingSettings {
        // Speed factor of the heal animation; 0 or less counts as 1.
        float UseAnimSpeed = 0.0f;
        // Not consulted: the heal lasts GiveHealthDelay.
        float HealTime = 0.0f;
        float GiveHealthDelay = 0.0f;
        float MinHealingAmount = 0.0f;
        float MaxHealingAmount = 0.0f;
    };

    HealingItem() = default;

    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    void Unwield() override {}

    HealingSettings& Healing() { return m_HealingSettings; }
    std::vector<DelayedCameraForce>& HealingCameraForces() { return m_HealingCameraForces; }
    std::vector<DelayedSound>& HealingAudio() { return m_HealingAudio; }
    bool IsHealing() const { return m_IsHealing; }

private:
    engine::Routine HealRoutine();

    HealingSettings m_HealingSettings;
    std::vector<DelayedCameraForce> m_HealingCameraForces;
    std::vector<DelayedSound> m_HealingAudio;
    bool m_IsHealing = false;
};

}  // namespace Kestrel
