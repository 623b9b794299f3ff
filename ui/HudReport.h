// The interface's section of the run report ("hud"): what a player would
// read on the screen when the report is written: the bars' fills, the heals
// count, the weapon panel's rounds and fire mode, the crosshair, the
// interaction prompt's text, and whether the wheel, the pause panel and the
// fade are up. A part of the interface the scene does not have reads null.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kestrel::UserInterface {

class CrosshairManager;
class InteractionInterface;
class ItemWheel;
class Panel;
class WeaponPropertiesDisplayer;

inline constexpr const char* HudReportSection = "hud";

class HudReport final : public engine::Behaviour {
public:
    struct Sources {
        engine::Handle<engine::Image> HealthBar;
        engine::Handle<engine::Image> StaminaBar;
        engine::Handle<engine::Text> Heals;
        engine::Handle<WeaponPropertiesDisplayer> Weapon;
        engine::Handle<CrosshairManager> Crosshair;
        engine::Handle<InteractionInterface> Interaction;
        engine::Handle<ItemWheel> Wheel;
        engine::Handle<Panel> PausePanel;
        engine::Handle<engine::Image> Fade;
    };

    HudReport() = default;
    explicit HudReport(Sources sources) : m_Sources(std::move(sources)) {}

    nlohmann::ordered_json Describe() const;

protected:
    void Awake() override;

private:
    Sources m_Sources;
};

}  // namespace Kestrel::UserInterface
