/*
 * Runs the fight of one level: places the player, releases zombies in waves and announces
 * completion. Start sets the totals and launches the first wave, directly or by way of the
 * tutorial; from then on Update compares the totals with the game controller's zombiesRemaining to
 * start the next WaveRoutine or show the level as complete. waveSpawned and wavesSpawned, updated
 * by the routine at the end of a wave, tell Update when it may act. The day banner runs beside
 * this in a routine of its own.
 */
#include "level/LevelsController.h"

#include <string>

#include "core/easing/EasingFunctions.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/GameController.h"
#include "progress/GlobalManager.h"
#include "progress/LevelList.h"
#include "progress/PreferenceKeys.h"
#include "ui/level/UIHandler.h"

namespace Kestrel {
namespace {

engine::Preferences& Prefs() { return engine::Runtime::Current().Module<engine::Preferences>(); }

int SelectedChapter() { return Prefs().GetInt(PreferenceKeys::SelectedChapter, 0); }
int SelectedLevel() { return Prefs().GetInt(PreferenceKeys::SelectedLevel, 0); }

}  // namespace

void LevelsController::Start() {
    if (engine::GameObject* body = player.Get(); body && SpawnPoint) {
        body->GetTransform().SetPositionAndRotation(SpawnPoint->Position(), SpawnPoint->Rotation());
    }
    SetTotals();
    // Level 1 of chapter 0 starts its waves from the tutorial, whatever isStartWave says.
    if (SelectedLevel() == 1 && SelectedChapter() == 0) {
        StartRoutine(TutorialRoutine());
    } else if (isStartWave) {
        StartRoutine(WaveRoutine());
        StartRoutine(DayBannerRoutine());
    }
    // The wave loop compares with the per-wave count on each pass, so a wave routine already under
    // way still picks up the table's figure.
    if (SelectedChapter() == 0) ApplyLevelTable();
}

void LevelsController::SetTotals() {
    // 4 zombies in each of 3 waves make 12. The full total overwrites zombiesRemaining below, so
    // this has to run before any kill is taken off it.
    totalZombies = no_of_zombies_per_wave * max_waves;
    zombiesLeftToSpawn = totalZombies;
    if (GameController* game = MyGameManager.Get()) {
        game->zombiesRemaining = totalZombies;
        game->RefreshZombieCounter();
    }
}

void LevelsController::ApplyLevelTable() {
    const GlobalManager* manager = GlobalManager::Instance();
    const LevelList* table = manager ? manager->GetLevelList() : nullptr;
    if (table == nullptr || table->levels.empty()) return;
    // Level 1 is row 0. An absent row, or one with a count of 0 or less, leaves the component's
    // own values in force.
    const int row = SelectedLevel() - 1;
    if (row < 0 || row >= static_cast<int>(table->levels.size())) return;
    const LevelSettings& settings = table->levels[static_cast<size_t>(row)];
    if (settings.no_of_waves <= 0 || settings.enemies_each_wave <= 0) return;
    no_of_zombies_per_wave = settings.enemies_each_wave;
    max_waves = settings.no_of_waves;
    SetTotals();
}

void LevelsController::CheckStartWave() {
    engine::Log::Error("Level '{}': a wave was started from the scene", GetGameObject().Name());
    StartRoutine(WaveRoutine());
}

engine::Routine LevelsController::TutorialRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    if (UserInterface::UIHandler* ui = ui_controller.Get()) {
        if (engine::GameObject* tutorial = ui->tutorialPanel.Get()) tutorial->SetActive(true);
    }
    co_await engine::WaitForSeconds{2.0f};
    StartRoutine(WaveRoutine());
    co_await engine::WaitForSeconds{3.0f};
    StartRoutine(DayBannerRoutine());
}

engine::Routine LevelsController::DayBannerRoutine() {
    const int chapter = SelectedChapter();
    int day = SelectedLevel();
    // Day numbers run on by ten per chapter: level 4 of chapter 2 shows day 24.
    if (chapter >= 1 && chapter <= 3) day += 10 * chapter;
    GameController* game = MyGameManager.Get();
    engine::GameObject* banner = game ? game->DayCounterObject() : nullptr;
    if (banner == nullptr) co_return;
    banner->SetActive(true);
    const auto& children = banner->GetTransform().Children();
    if (!children.empty()) {
        if (auto* text = children.front()->GetGameObject().GetComponent<engine::Text>()) {
            text->SetText(DayBannerPrefix + std::to_string(day));
        }
    }
    co_await engine::WaitForSeconds{DayBannerShown};
    auto* group = banner->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        HideDayCounter();
        co_return;
    }
    // The fade goes on after this routine has ended, so its callbacks work through handles and do
    // nothing if the group or this controller is gone by then.
    engine::Handle<engine::CanvasGroup> target(group);
    engine::TweenFloat(group->Alpha(), 0.0f, DayBannerFade,
                       [target](float alpha) {
                           if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(alpha);
                       })
        .SetEase([](float t) { return EasingFunctions::Evaluate(t, EasingType::QuadraticEaseOut); })
        .SetTarget(*group)
        .OnComplete([this, self = engine::Handle<LevelsController>(this)] {
            if (self) HideDayCounter();
        });
}

void LevelsController::HideDayCounter() {
    GameController* game = MyGameManager.Get();
    if (engine::GameObject* banner = game ? game->DayCounterObject() : nullptr) banner->SetActive(false);
}

engine::Routine LevelsController::WaveRoutine() {
    // Clearing the flag before the pause keeps Update from starting another routine while this one
    // waits. With the flag not set, spawning begins without the pause.
    if (waveSpawned) {
        waveSpawned = false;
        co_await engine::WaitForSecondsRealtime{WavePause};
    }
    for (int k = 0; k < no_of_zombies_per_wave; ++k) {
        co_await engine::WaitForSeconds{FirstSpawnDelay};
        SpawnZombie();
        co_await engine::WaitForSeconds{SpawnInterval};
    }
    waveSpawned = true;
    ++wavesSpawned;
    // The whole wave is taken off at once, after its last zombie, so Update never compares against
    // a half-released wave.
    zombiesLeftToSpawn -= no_of_zombies_per_wave;
}

void LevelsController::SpawnZombie() {
    if (SpawnPoints.empty() || zombies.empty()) {
        engine::Log::Error("Level '{}' has no {}; no zombie spawned", GetGameObject().Name(),
                           SpawnPoints.empty() ? "spawn points" : "zombie templates");
        return;
    }
    const auto point = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SpawnPoints.size())));
    const auto kind = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(zombies.size())));
    const engine::Transform* at = SpawnPoints[point].Get();
    if (at == nullptr || !zombies[kind]) return;
    engine::Instantiate(*zombies[kind], at->Position(), at->Rotation());
    ++zombiesSpawned;
}

void LevelsController::Update() {
    GameController* game = MyGameManager.Get();
    if (game == nullptr) return;
    // wavesSpawned rises only when a wave has ended, so the level can't complete while the last
    // one is still coming out. levelCompleteShown limits the announcement to one.
    if (wavesSpawned >= max_waves) {
        if (game->zombiesRemaining <= 0 && !levelCompleteShown) {
            levelCompleteShown = true;
            if (UserInterface::UIHandler* ui = ui_controller.Get()) ui->ShowLevelComplete();
        }
    } else if (waveSpawned && zombiesLeftToSpawn >= game->zombiesRemaining) {
        // Both figures include the zombies still to come, so they meet once the released ones have
        // been taken off zombiesRemaining. With 3 waves of 4, zombiesLeftToSpawn is 8 after the
        // first wave, and the next starts when zombiesRemaining has dropped from 12 to 8.
        StartRoutine(WaveRoutine());
    }
}

}  // namespace Kestrel
