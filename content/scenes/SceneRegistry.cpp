#include "content/scenes/SceneRegistry.h"

#include "engine/scene/SceneManager.h"

namespace Kestrel::Content {

void RegisterScenes(engine::SceneManager& scenes) {
    // A scene with nothing in it: boots the loop alone (smoke runs, benchmarks).
    scenes.Register({EmptySceneIndex, "empty", [] {}});
}

}  // namespace Kestrel::Content
