// The chapter scene's game controller: runs the start sequence (switching on
// the start objects one by one and opening the level object of the selected
// level), selects the chosen gun, keeps the zombie and kill counters, reports
// the start of play and raises the saved player rank.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "ui/level/ILevelProgress.h"

namespace engine {
class Text;
}

namespace Kestrel {

class EquipmentSelection;
class LevelsController;

class GameController final : public engine::Behaviour, public UserInterface::ILevelProgress {
public:
    static constexpr int LevelCount = 10;
    // The entry of the start objects that stands for the level objects.
    static constexpr const char* LevelHolderName = "Levels";
    static constexpr const char* KillCounterPrefix = "Kills: ";
    static constexpr const char* LevelStartKind = "level_start";
    static constexpr float OnGameStartedDelay = 2.0f;

    // Set in the scene.
    engine::Handle<engine::GameObject> LevelBreifPanel;
    std::vector<engine::Handle<engine::GameObject>> ObjectsToActiveOnStart;
    engine::Handle<engine::Text> zombieCounter;
    // Index = level number - 1.
    std::vector<engine::Handle<engine::GameObject>> Levels;
    engine::Handle<engine::GameObject> dayCounterObject;
    engine::Handle<EquipmentSelection> Equipment_of_Player;

    int currentLevel = 0;
    int selectedGun = 0;
    bool gameStarted = false;
    int zombiesRemaining = 0;
    int zombiesKilled = 0;
    int dayNumber = 0;

    int ZombiesKilled() const { return zombiesKilled; }
    engine::GameObject* DayCounterObject() const { return dayCounterObject.Get(); }
    LevelsController* CurrentLevelController() const { return m_CurrentLevelController.Get(); }

    void RefreshZombieCounter();
    void AddKill(int ignored = 0);
    void OnGameStarted();
    // Raises the stored rank to the one of the day; it never falls.
    void UpdatePlayerRank();
    static int RankOfDay(int day);

    int CurrentLevel() const override { return currentLevel; }
    int LevelRewardCoins() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartSequence();
    void OpenLevel();

    engine::Handle<LevelsController> m_CurrentLevelController;
};

}  // namespace Kestrel
