// One level object of a chapter scene (ten per scene): puts the player on its
// start point, works out the waves (its own settings or, in chapter 0, the
// level table), runs the tutorial or the waves and the day banner, spawns the
// zombies of each wave, and reports the level complete once every wave has
// been spawned and no zombie remains.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

namespace Kestrel {

class GameController;
struct LevelList;
struct LevelSettings;
namespace UserInterface {
class UIHandler;
}

class LevelsController final : public engine::Behaviour {
public:
    static constexpr float FirstSpawnDelay = 1.0f;
    static constexpr float SpawnInterval = 3.0f;
    static constexpr float WavePause = 4.5f;
    static constexpr float DayBannerShown = 5.0f;
    static constexpr float DayBannerFade = 1.0f;
    static constexpr const char* DayBannerPrefix = "DAY ";

    // Set in the scene.
    engine::Handle<engine::GameObject> GameManager;
    engine::Handle<GameController> MyGameManager;
    engine::Handle<engine::GameObject> player;
    engine::Handle<UserInterface::UIHandler> ui_controller;
    int LevelRewardCoins = 0;
    bool isStartWave = false;
    engine::Handle<engine::Transform> SpawnPoint;
    std::vector<engine::Handle<engine::Transform>> SpawnPoints;
    std::vector<engine::TemplateRef> zombies;
    int no_of_zombies_per_wave = 4;
    int max_waves = 3;

    int zombiesLeftToSpawn = 0;
    bool levelCompleteShown = false;
    bool waveSpawned = false;
    int wavesSpawned = 0;
    int totalZombies = 0;
    // Zombies this level has made so far.
    int zombiesSpawned = 0;

    int RewardCoins() const { return LevelRewardCoins; }

    // Called from scene bindings: starts a wave (and says so in the log).
    void CheckStartWave();
    // Chapter 0 only: waves from the level table's row of the selected level,
    // when that row exists and both its counts are above 0.
    void ApplyLevelTable();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine TutorialRoutine();
    engine::Routine DayBannerRoutine();
    engine::Routine WaveRoutine();
    void SetTotals();
    void SpawnZombie();
    void HideDayCounter();
};

}  // namespace Kestrel
