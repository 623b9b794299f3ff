// The health and stamina bars: each bar's fill follows its value, full at 100.
#pragma once

#include "engine/core/Object.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Image;
}

namespace Kestrel::UserInterface {

class PlayerVitalsGUI final : public HudDisplayer {
public:
    struct Settings {
        engine::Handle<engine::Image> HealthBar;
        engine::Handle<engine::Image> StaminaBar;
    };

    PlayerVitalsGUI() = default;
    explicit PlayerVitalsGUI(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void OnHealthChanged(float health);
    void OnStaminaChanged(float stamina);

private:
    Settings m_Settings;
};

}  // namespace Kestrel::UserInterface
