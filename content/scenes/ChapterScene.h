// The four chapter scenes (build indexes 2 to 5, chapter index 0 to 3). Each
// has the same playing field under its own ground, sky, light and props, so
// a player can tell them apart:
//   0 "outskirts"  grass, a clear blue sky, fences and a barn
//   1 "city"       asphalt under an overcast sky, buildings and wrecked cars
//   2 "station"    a concrete platform at dusk with the train
//   3 "wasteland"  dark sand at night under a cold moon, rusted wrecks
//
// The player stands at PlayerSpot facing +Z; zombies come from spawn points
// on the ground and on a 2.5 m ledge ahead, which they leave by jump-down
// links. The navigation mesh is baked when the scene is built. The scene
// holds the player rig with its controls, the game controller and its ten
// level objects, the in-level interface, crates, water barrels (and in the
// city a fuel barrel), an item spawner with its trigger, and a global
// manager for runs that start here.
#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

inline constexpr int FirstChapterSceneIndex = 2;
inline constexpr int ChapterCount = 4;
inline constexpr const char* GameControllerName = "GameController";

namespace ChapterLayout {
inline constexpr engine::Vector3 PlayerSpot{0.0f, 0.0f, -8.0f};
inline constexpr float LedgeHeight = 2.5f;
}  // namespace ChapterLayout

// The chapter whose level has a fuel barrel, and where it stands.
inline constexpr int FuelBarrelChapter = 1;
inline constexpr engine::Vector3 FuelBarrelSpot{6.0f, 0.0f, 1.0f};

// Waves and reward of a level of the chapter's own settings (level 1 easy, 10 hard).
struct LevelTuning {
    int ZombiesPerWave = 2;
    int Waves = 2;
    int RewardCoins = 100;
};
LevelTuning TuningOfLevel(int level);

std::string ChapterSceneName(int chapter);
engine::SceneDefinition ChapterScene(int chapter);

// Builds chapter `chapter` (0..3) into the active scene and returns the player's root.
engine::GameObject& BuildChapter(int chapter);

}  // namespace Kestrel::Content
