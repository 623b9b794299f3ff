// Every scene of the game by build index: 0 splash, 1 menu, 2..5 the chapters,
// then the named scenes for testing and tuning (sandbox, empty).
#pragma once

namespace engine {
class SceneManager;
}

namespace Kestrel::Content {

inline constexpr int EmptySceneIndex = 7;

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace Kestrel::Content
