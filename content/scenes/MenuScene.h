// The menu scene (build index 1): the showroom with the guns on their stand,
// every panel of the main menu, the daily-reward window and the controller
// that runs them. It holds its own GlobalManager, so a run started here has
// the progress document too (after the splash scene, that copy gives way to
// the first one).
#pragma once

#include "engine/scene/SceneManager.h"

namespace Kestrel::Content {

inline constexpr int MenuSceneIndex = 1;
inline constexpr const char* MenuSceneName = "menu";

engine::SceneDefinition MenuScene();

// Builds the scene's objects in the current runtime (tests build it directly).
void BuildMenuScene();

}  // namespace Kestrel::Content
