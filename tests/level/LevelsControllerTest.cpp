/*
 * Runs waves, the tutorial and the start of a level on simulated time and checks the counters,
 * panels and level objects that result. The wave tests build a LevelRig, which stores the selected
 * chapter and level before it creates any component, then move the clock and read state through
 * the rig's pointers. The GameController tests use a bare LevelWorld, since they look at the
 * controller's own start sequence or at its rank rule alone. Looped cases build a new world each
 * time, so no preference or counter carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "level/GameController.h"
#include "level/LevelsController.h"
#include "level/TargetScript.h"
#include "progress/LevelList.h"
#include "progress/PreferenceKeys.h"
#include "tests/level/LevelTestKit.h"
#include "ui/level/UIHandler.h"

namespace Kestrel {
namespace {

namespace Keys = PreferenceKeys;

// A level object of its own settings, a game controller that is not running
// its start sequence, and zombies that are bare health to be shot at.
class LevelRig {
public:
    // The batch lasts to the end of the constructor, so it covers both the creation of the objects
    // and the wiring of their fields, which are only filled in after AddComponent returns.
    explicit LevelRig(int chapter, int level, int perWave = 2, int waves = 2,
                      std::optional<LevelList> table = std::nullopt) {
        // Chapters count from 0 and levels from 1, so (0, 1) is the first level of the first
        // chapter.
        world.Prefs().SetInt(Keys::SelectedChapter, chapter);
        world.Prefs().SetInt(Keys::SelectedLevel, level);
        if (table) world.manager->SetLevelList(std::move(table));
        engine::Runtime::Batch batch(world.runtime);
        engine::GameObject& gameObject = engine::GameObject::Create("Game");
        game = &gameObject.AddComponent<GameController>();
        gameObject.SetActive(true);
        flow = &engine::GameObject::Create("Flow").AddComponent<UserInterface::UIHandler>();
        tutorial = &engine::GameObject::Create("Tutorial");
        tutorial->SetActive(false);
        flow->tutorialPanel = engine::Handle<engine::GameObject>(tutorial);
        engine::GameObject& point = engine::GameObject::Create("Spawn");
        point.GetTransform().SetPosition({3, 0, 7});
        // A spawned zombie gets a TargetScript and nothing else, which is the type Zombies()
        // searches for.
        zombie = std::make_shared<engine::Template>("Zombie", [](engine::GameObject& root) {
            root.AddComponent<TargetScript>();
        });
        engine::GameObject& levelObject = engine::GameObject::Create("Level");
        level_ = &levelObject.AddComponent<LevelsController>();
        level_->MyGameManager = engine::Handle<GameController>(game);
        level_->ui_controller = engine::Handle<UserInterface::UIHandler>(flow);
        level_->SpawnPoints = {engine::Handle<engine::Transform>(&point.GetTransform())};
        level_->zombies = {zombie};
        level_->no_of_zombies_per_wave = perWave;
        level_->max_waves = waves;
        level_->isStartWave = true;
    }

    // Searches anew on each call. Don't keep the pointers over a long advance, because a killed
    // zombie is removed some seconds later.
    std::vector<TargetScript*> Zombies() { return world.runtime.FindObjectsOfType<TargetScript>(); }
    void KillAll() {
        // 1000 is far above the 200 health of the toughest chapter, so one hit is enough. The loop
        // walks a vector of its own, not the runtime's live list.
        for (TargetScript* z : Zombies()) z->TakeDamage(1000.0f);
    }

    // Declared first, so it is built before the objects and destroyed after the other members. The
    // raw pointers below own nothing and are valid only while this world lives.
    Testing::LevelWorld world;
    GameController* game = nullptr;
    UserInterface::UIHandler* flow = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::TemplateRef zombie;
    LevelsController* level_ = nullptr;
};

TEST(LevelsController, WavesSpawnOneZombieEveryFourSecondsAndTheNextWaveWaitsForTheLastKill) {
    LevelRig rig(1, 2);
    rig.world.Frames(1);
    // The counter covers the whole level from the start: 2 zombies x 2 waves = 4, before one has
    // spawned.
    EXPECT_EQ(rig.game->zombiesRemaining, 4);
    rig.world.Advance(0.9f);
    EXPECT_EQ(rig.Zombies().size(), 0u);
    rig.world.Advance(0.2f);  // 1.1 s
    EXPECT_EQ(rig.Zombies().size(), 1u);
    rig.world.Advance(3.8f);  // 4.9 s
    EXPECT_EQ(rig.Zombies().size(), 1u);
    rig.world.Advance(0.2f);  // 5.1 s
    EXPECT_EQ(rig.Zombies().size(), 2u);
    rig.world.Advance(4.0f);  // the first wave has finished spawning
    EXPECT_EQ(rig.level_->wavesSpawned, 1);
    // Much longer than the 4.5 s pause between waves, so a pause that did not wait for the kills
    // would show here.
    rig.world.Advance(10.0f);
    EXPECT_EQ(rig.Zombies().size(), 2u) << "no new wave while zombies of this one live";

    rig.KillAll();
    EXPECT_EQ(rig.game->zombiesRemaining, 2);
    EXPECT_EQ(rig.game->zombiesKilled, 2);
    rig.world.Advance(5.4f);  // the 4.5 s pause, then 1 s to the first spawn: not yet
    // This count runs on across waves, from 2 to 3, whereas the number of live zombies starts
    // again after the kills.
    EXPECT_EQ(rig.level_->zombiesSpawned, 2);
    rig.world.Advance(0.3f);
    EXPECT_EQ(rig.level_->zombiesSpawned, 3);
    rig.world.Advance(8.0f);
    EXPECT_EQ(rig.level_->wavesSpawned, 2);
    EXPECT_EQ(rig.flow->Result(), UserInterface::LevelResult::None);
    rig.KillAll();
    rig.world.Frames(2);
    EXPECT_EQ(rig.flow->Result(), UserInterface::LevelResult::Complete);
    EXPECT_TRUE(rig.level_->levelCompleteShown);
    EXPECT_EQ(rig.game->zombiesKilled, 4);
}

TEST(LevelsController, TheFirstLevelOfTheFirstChapterRunsTheTutorial) {
    // One wave of one zombie, so the spawn count can only go from 0 to 1.
    LevelRig rig(0, 1, 1, 1);
    rig.level_->isStartWave = false;  // the tutorial starts the waves whatever this says
    rig.world.Advance(1.1f);
    EXPECT_TRUE(rig.tutorial->ActiveSelf());
    rig.world.Advance(2.8f);  // 3.9 s: the wave began at 3 s, its zombie comes at 4 s
    EXPECT_EQ(rig.level_->zombiesSpawned, 0);
    rig.world.Advance(0.2f);
    EXPECT_EQ(rig.level_->zombiesSpawned, 1);
}

// Rows are level, waves, zombies per wave, while the expected values below are the other way
// round: {2, 3, 5} gives perWave 5 and waves 3.
struct TableCase {
    const char* why;
    int chapter;
    std::vector<LevelSettings> rows;
    int perWave, waves;
};

TEST(LevelsController, TheLevelTableShapesTheWavesOfTheFirstChapterOnly) {
    const TableCase cases[] = {
        {"a row for the level replaces the level's own settings", 0, {{1, 1, 1}, {2, 3, 5}}, 5, 3},
        {"a row with no waves is ignored", 0, {{1, 1, 1}, {2, 0, 5}}, 2, 2},
        {"a row with no zombies is ignored", 0, {{1, 1, 1}, {2, 3, 0}}, 2, 2},
        {"a table shorter than the level is ignored", 0, {{1, 4, 4}}, 2, 2},
        {"other chapters keep their own settings", 2, {{1, 1, 1}, {2, 3, 5}}, 2, 2},
    };
    for (const TableCase& c : cases) {
        // Always plays level 2 with 2 zombies and 2 waves of its own, so an ignored row leaves 2 x
        // 2 = 4 remaining and the accepted one gives 5 x 3 = 15.
        LevelRig rig(c.chapter, 2, 2, 2, LevelList{c.rows});
        rig.world.Frames(1);
        EXPECT_EQ(rig.level_->no_of_zombies_per_wave, c.perWave) << c.why;
        EXPECT_EQ(rig.level_->max_waves, c.waves) << c.why;
        EXPECT_EQ(rig.game->zombiesRemaining, c.perWave * c.waves) << c.why;
    }
}

// The start sequence opens the level object of the selected level.
struct OpenCase {
    int stored;
    int opened;
};

TEST(GameController, TheSelectedLevelIsKeptWithinTheLevelObjects) {
    for (const OpenCase c : {OpenCase{3, 3}, OpenCase{12, 10}, OpenCase{0, 1}, OpenCase{-4, 1}}) {
        Testing::LevelWorld world;
        world.Prefs().SetInt(Keys::SelectedLevel, c.stored);
        std::vector<engine::GameObject*> levels;
        {
            // The batch ends with this block, before the clock moves, so the levels are all listed
            // by the time the start sequence runs.
            engine::Runtime::Batch batch(world.runtime);
            engine::GameObject& holder = engine::GameObject::Create(GameController::LevelHolderName);
            holder.SetActive(false);
            auto& game = engine::GameObject::Create("Game").AddComponent<GameController>();
            for (int i = 0; i < 10; ++i) {
                engine::GameObject& level = engine::GameObject::Create("Level", &holder.GetTransform());
                level.SetActive(false);
                levels.push_back(&level);
                game.Levels.emplace_back(&level);
            }
            game.ObjectsToActiveOnStart = {engine::Handle<engine::GameObject>(&holder)};
        }
        world.Advance(1.0f);
        auto* game = world.runtime.FindObjectOfType<GameController>();
        EXPECT_EQ(game->currentLevel, c.opened) << c.stored;
        EXPECT_TRUE(game->gameStarted);
        // Level n sits at index n - 1, and it must be the only one on: a stored 12 becomes 10 and
        // opens index 9.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(levels[static_cast<size_t>(i)]->ActiveSelf(), i == c.opened - 1) << c.stored;
    }
}

TEST(GameController, TheRankFollowsTheDayAndNeverFalls) {
    // One rank for every five days, held between 0 and 7: day 34 gives 6, day 35 gives 7, and day
    // 40 stays at 7.
    const std::pair<int, int> days[] = {{0, 0}, {4, 0}, {5, 1}, {34, 6}, {35, 7}, {40, 7}, {-3, 0}};
    for (const auto& [day, rank] : days) EXPECT_EQ(GameController::RankOfDay(day), rank) << day;

    Testing::LevelWorld world;
    world.Prefs().SetInt(Keys::PlayerRank, 5);
    auto& game = engine::GameObject::Create("Game").AddComponent<GameController>();
    game.SetEnabled(false);
    // Day 12 is worth rank 2, below the stored 5, so the preference stays. Day 31 is worth 6 and
    // replaces it.
    game.dayNumber = 12;
    game.UpdatePlayerRank();
    EXPECT_EQ(world.Prefs().GetInt(Keys::PlayerRank), 5);
    game.dayNumber = 31;
    game.UpdatePlayerRank();
    EXPECT_EQ(world.Prefs().GetInt(Keys::PlayerRank), 6);
}

}  // namespace
}  // namespace Kestrel
