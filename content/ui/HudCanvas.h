// The in-game interface of a level as a scene carries it: one overlay
// canvas with the interface manager, laid out for a landscape phone (every
// piece anchored to the corner or edge it belongs to, so 16:9 and 20:9 both
// read well and nothing sits under the on-screen controls):
//   top left     health and stamina bars, the heals count and the low-health hint
//   top right    the weapon panel (icon, bullet row, rounds in storage, fire
//                mode, reload hint) beside the pause button
//   centre       the crosshair, the hit arrow, the item wheel, the inventory
//                and the pause panel
//   bottom centre the interaction and swap prompts, between the thumbs
//   full screen  the blood vignette and the fade
// plus the tutorial hints beside the controls they explain and the demo
// instructions line (F12). A scene without its own pause flow takes the
// pause menu and its button; the chapters bring theirs.
#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel::UserInterface {
class UIManager;
}

namespace Kestrel::Content {

inline constexpr const char* HudName = "HUD";
inline constexpr const char* ItemWheelControlName = "ItemWheel";
inline constexpr const char* InventoryControlName = "Inventory";
inline constexpr const char* HudPauseControlName = "Pause";
inline constexpr const char* HudResumeButtonName = "Resume";
inline constexpr const char* HudMapButtonName = "Maps";
// Over the on-screen controls: its panels cover them while open, and the
// rest of it lets every finger through.
inline constexpr int HudSortOrder = 15;
// Heals are offered below this health.
inline constexpr float LowHealthThreshold = 30.0f;

struct HudOptions {
    bool PauseMenu = true;
    bool Tutorial = true;
    bool DemoInstructions = true;
};

UserInterface::UIManager& BuildHud(const HudOptions& options = {});

}  // namespace Kestrel::Content
