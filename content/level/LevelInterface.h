// The in-level interface of a chapter scene: the in-game layer (kill counter
// and the pause button), the day banner, the tutorial hint, the victory
// banner, the result panels (complete, failed, chapter unlocked), the pause
// panel, the claw overlays and the UIHandler that runs them. Every button is
// an on-screen control named after what it does, so a script can press it.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrel {
namespace UserInterface {
class UIHandler;
}

namespace Content {

inline constexpr const char* LevelInterfaceName = "LevelInterface";
inline constexpr const char* InGameName = "InGame";
inline constexpr const char* PauseControlName = "Pause";
inline constexpr const char* ResumeControlName = "Resume";
inline constexpr const char* RestartControlName = "Restart";
inline constexpr const char* NextControlName = "Next";
inline constexpr const char* MenuControlName = "Menu";
inline constexpr const char* DoubleCoinsControlName = "DoubleCoins";
inline constexpr const char* SkipLevelControlName = "SkipLevel";
inline constexpr const char* LevelCompletePanelName = "LevelCompletePanel";
inline constexpr const char* LevelFailedPanelName = "LevelFailedPanel";
inline constexpr const char* PausePanelName = "PausePanel";

struct LevelInterface {
    UserInterface::UIHandler* handler = nullptr;
    engine::GameObject* inGame = nullptr;
    engine::Text* zombieCounter = nullptr;
    engine::GameObject* dayBanner = nullptr;
    engine::GameObject* levelBrief = nullptr;
};

LevelInterface BuildLevelInterface();

}  // namespace Content
}  // namespace Kestrel
