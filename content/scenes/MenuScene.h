// The menu scene (build index 1), for now a stand-in that says the menu is
// still to come and offers a way out. It holds its own GlobalManager, so a
// run started here has the progress document too (after the splash scene,
// that copy gives way to the first one).
#pragma once

#include "engine/scene/SceneManager.h"

namespace Kestrel::Content {

inline constexpr int MenuSceneIndex = 1;
inline constexpr const char* MenuSceneName = "menu";

engine::SceneDefinition MenuScene();

}  // namespace Kestrel::Content
