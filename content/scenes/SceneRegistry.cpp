/*
 * Registers the game's scenes in build-index order and supplies a performance manager when none
 * exists yet.
 */
#include "content/scenes/SceneRegistry.h"

#include "content/scenes/ChapterScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/SandboxScene.h"
#include "content/scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "progress/PerformanceManager.h"

namespace Kestrel::Content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(SplashScene());
    scenes.Register(MenuScene());
    // Chapters 0 to 3 take build indexes 2 to 5, which leaves 6 for the sandbox.
    for (int chapter = 0; chapter < ChapterCount; ++chapter) scenes.Register(ChapterScene(chapter));
    scenes.Register(SandboxScene());
    // A scene with nothing in it: boots the loop alone (smoke runs, benchmarks).
    scenes.Register({EmptySceneIndex, "empty", [] {}});
}

void EnsurePerformanceManager() {
    // An instance that already exists, such as the splash scene's, is kept and no second one is
    // made.
    if (PerformanceManager::Instance() == nullptr) {
        engine::GameObject::Create("PerformanceManager").AddComponent<PerformanceManager>();
    }
}

}  // namespace Kestrel::Content
