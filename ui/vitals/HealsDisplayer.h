// How many heal items the player carries (slots holding one, not units),
// and a hint that shows while health is low but above 0.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "items/inventory/InventoryContainerNames.h"
#include "ui/HudBehaviour.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Kestrel::UserInterface {

class HealsDisplayer final : public HudDisplayer {
public:
    static constexpr const char* CountPrefix = "x";
    static constexpr const char* NoContainerText = "-";

    struct Settings {
        engine::Handle<engine::Text> HealsAmountText;
        std::string HealsContainerName = InventoryContainerNames::Heals;
        // The hint shows below this health; 0 never shows it.
        float LowHealthThreshold = 0.0f;
        engine::Handle<engine::CanvasGroup> HealCanvas;
    };

    HealsDisplayer() = default;
    explicit HealsDisplayer(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void RefreshCount();
    void OnHealthChanged(float health);
    void OnHealingStopped();

private:
    Settings m_Settings;
};

}  // namespace Kestrel::UserInterface
