// The rules of the player's Healing activity: whether a heal may start, which
// heal item is used (the first filled slot of the heals container), and what
// happens when it ends (one unit of the heal item is used up and what was
// held before comes back). The healing item itself plays the heal and stops
// the activity; this component only decides and tidies up.
#pragma once

#include <memory>
#include <string>

#include "core/entity/PlayerComponent.h"

namespace Kestrel {

class SaveableItem;

class HealsManager : public PlayerComponent {
public:
    struct Settings {
        // The same name the inventory's recipe and the heals display use.
        std::string HealsContainerName;
        bool HealWhileRunning = false;
        // Healing may start at or above 100 health.
        bool HealWithMaxHealth = false;
    };

    HealsManager();
    explicit HealsManager(Settings settings) : m_Settings(std::move(settings)) {}

    // The first heal item of the heals container, in slot order, or none.
    std::shared_ptr<SaveableItem> GetHealItem() const;
    // The start tryer of Healing.
    bool CanStartHealing();
    // Runs whenever Healing stops.
    void ConsumeHealAndReequip();

    Settings& GetSettings() { return m_Settings; }

    // Heal items used up so far, and the player's health when the last of
    // those heals began and when it ended (for the run report and tests).
    int HealsUsed() const { return m_HealsUsed; }
    float LastHealFrom() const { return m_LastHealFrom; }
    float LastHealTo() const { return m_LastHealTo; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHealingStarted();

    Settings m_Settings;
    bool m_Subscribed = false;
    int m_HealsUsed = 0;
    float m_HealthAtStart = 0.0f;
    float m_LastHealFrom = 0.0f;
    float m_LastHealTo = 0.0f;
};

}  // namespace Kestrel
