// The first scene of every launch (build index 0): the scene-spanning
// managers (progress, frame rate, screen sleep, low-memory resolution) and
// the splash screen with its two generated logo panels, which moves on to
// the menu.
#pragma once

#include "engine/scene/SceneManager.h"

namespace Kestrel::Content {

inline constexpr int SplashSceneIndex = 0;
inline constexpr const char* SplashSceneName = "splash";

engine::SceneDefinition SplashScene();

}  // namespace Kestrel::Content
