/*
 * Drives the opening of a chapter scene and keeps its running figures. Awake and Start read the
 * stored gun and level, then StartSequence works through the start objects with pauses, opens the
 * level on the way and selects the gun. After a further delay OnGameStarted reports the level or
 * day and lets UpdatePlayerRank store a higher rank. currentLevel links these steps: OpenLevel may
 * correct it before the day is derived from it.
 */
#include "level/GameController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentSelection.h"
#include "level/LevelAnalytics.h"
#include "level/LevelsController.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {
namespace {

engine::Preferences& Prefs() { return engine::Runtime::Current().Module<engine::Preferences>(); }

constexpr int DaysPerRank = 5;
constexpr int HighestRank = 7;

}  // namespace

void GameController::Awake() { selectedGun = Prefs().GetInt(PreferenceKeys::SelectedGun, 0); }

void GameController::Start() {
    currentLevel = Prefs().GetInt(PreferenceKeys::SelectedLevel, 0);
    StartRoutine(StartSequence());
}

engine::Routine GameController::StartSequence() {
    co_await engine::WaitForSeconds{0.2f};
    for (size_t i = 0; i < ObjectsToActiveOnStart.size(); ++i) {
        engine::GameObject* entry = ObjectsToActiveOnStart[i].Get();
        if (entry == nullptr) continue;
        if (entry->Name() != LevelHolderName) {
            entry->SetActive(true);
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        // The chosen level is switched on before the entry that stands for the levels, with a
        // pause in between.
        OpenLevel();
        co_await engine::WaitForSecondsRealtime{0.25f};
        entry->SetActive(true);
        if (i + 1 < ObjectsToActiveOnStart.size()) {
            // The entry after the holder comes on together with it; the loop still visits that
            // entry next and activates it again.
            if (engine::GameObject* next = ObjectsToActiveOnStart[i + 1].Get()) next->SetActive(true);
        }
        if (engine::GameObject* brief = LevelBreifPanel.Get()) {
            if (auto* animator = brief->GetComponent<engine::Animator>()) animator->SetEnabled(true);
        }
        if (auto* listener = GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
        co_await engine::WaitForSeconds{0.1f};
    }
    gameStarted = true;
    if (EquipmentSelection* selection = Equipment_of_Player.Get()) selection->SelectSlotAt(selectedGun);
    Invoke("OnGameStarted", [this] { OnGameStarted(); }, OnGameStartedDelay);
}

void GameController::OpenLevel() {
    // A stored level outside 1..10 (a damaged or hand-edited entry) would
    // index past the level objects; it plays the nearest level instead.
    const int clamped = std::clamp(currentLevel, 1, LevelCount);
    // The corrected number is kept in currentLevel but not written to the preferences. A missing
    // entry was read as 0 and so opens level 1.
    if (clamped != currentLevel) {
        engine::Log::Warning("Game controller on '{}': selected level {} is outside 1..{}; level {} opens",
                             GetGameObject().Name(), currentLevel, LevelCount, clamped);
        currentLevel = clamped;
    }
    const size_t index = static_cast<size_t>(currentLevel - 1);
    // Levels may hold fewer than ten objects. Without one for this level, m_CurrentLevelController
    // is not set here, and while it is empty LevelRewardCoins gives 0.
    engine::GameObject* level = index < Levels.size() ? Levels[index].Get() : nullptr;
    if (level == nullptr) {
        engine::Log::Error("Game controller on '{}' has no level object for level {}", GetGameObject().Name(),
                           currentLevel);
        return;
    }
    level->SetActive(true);
    m_CurrentLevelController = engine::Handle<LevelsController>(level->GetComponent<LevelsController>());
}

void GameController::RefreshZombieCounter() {
    if (engine::Text* text = zombieCounter.Get()) text->SetText(KillCounterPrefix + std::to_string(zombiesKilled));
}

void GameController::AddKill(int) {
    ++zombiesKilled;
    RefreshZombieCounter();
}

void GameController::OnGameStarted() {
    // A standard exception from the reporting ends here, so the rank is still updated afterwards.
    try {
        const int chapter = Prefs().GetInt(PreferenceKeys::SelectedChapter, 0);
        if (chapter == 0) {
            LevelAnalytics::LogProgress(LevelStartKind, std::to_string(currentLevel));
        } else if (chapter >= 1 && chapter <= 3) {
            // Ten days per chapter: level 3 of chapter 2 is day 23. Chapter 0 reports the bare
            // level and leaves dayNumber alone.
            dayNumber = currentLevel + 10 * chapter;
            LevelAnalytics::LogProgress(LevelStartKind, std::to_string(dayNumber));
        }
        LevelAnalytics::LogFirstGameStartOnce();
    } catch (const std::exception& error) {
        engine::Log::Error("Game controller on '{}': reporting the start failed: {}", GetGameObject().Name(),
                           error.what());
    }
    UpdatePlayerRank();
}

// Whole division: day 23 gives 23 / 5 = 4, days from 35 on give 7, and a negative day counts as 0.
int GameController::RankOfDay(int day) { return std::min(std::max(day, 0) / DaysPerRank, HighestRank); }

void GameController::UpdatePlayerRank() {
    const int rank = RankOfDay(dayNumber);
    engine::Preferences& prefs = Prefs();
    // With no rank stored, the -1 lies below rank 0, so even the lowest rank is written the first
    // time.
    if (prefs.GetInt(PreferenceKeys::PlayerRank, -1) < rank) {
        prefs.SetInt(PreferenceKeys::PlayerRank, rank);
        prefs.Save();
    }
}

int GameController::LevelRewardCoins() const {
    const LevelsController* level = m_CurrentLevelController.Get();
    return level ? level->LevelRewardCoins : 0;
}

}  // namespace Kestrel
