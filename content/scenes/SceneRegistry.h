// Every scene of the game by build index: 0 splash, 1 menu, 2..5 the chapters,
// then the named scenes for testing and tuning (sandbox, empty).
#pragma once

namespace engine {
class SceneManager;
}

namespace Kestrel::Content {

inline constexpr int EmptySceneIndex = 7;

void RegisterScenes(engine::SceneManager& scenes);

// The splash scene carries the performance manager, which sets the frame-rate
// cap for the whole run; a run that starts in another scene gets one here
// (after its first scene is built), so the cap is the same wherever it starts.
void EnsurePerformanceManager();

}  // namespace Kestrel::Content
