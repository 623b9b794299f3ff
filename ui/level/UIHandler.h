// The end of a level and the pause, for one chapter scene: the level-complete
// sequence (win sound, victory banner, interstitial advert, result panel with
// the coin reward), the level-failed sequence and the pause, each with its
// waits and time scale. It writes the reward and the next level's unlock into
// the progress document and saves it, pays the rewarded-advert bonuses, moves
// on to the next level or chapter, restarts, returns to the menu, shows the
// zombies' claw overlays and reports progress to analytics.
//
// A level has one result: once it is complete it cannot also fail (the
// player dying during the victory sequence), and the reverse.
#pragma once

#include <string>
#include <vector>

#include "core/death/ILevelFailedHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/SceneEvent.h"
#include "engine/routine/Routine.h"
#include "services/IRewardListener.h"
#include "ui/level/ILevelProgress.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace Kestrel::UserInterface {

enum class LevelResult { None, Complete, Failed };

class UIHandler final : public engine::Behaviour, public ILevelFailedHandler, public IRewardListener {
public:
    static constexpr int ReplayRewardCoins = 100;
    static constexpr int CompleteBonusCoins = 500;
    static constexpr int FailedBonusCoins = 250;
    static constexpr int MenuSceneIndex = 1;
    static constexpr int FirstChapterSceneIndex = 2;
    static constexpr int LevelsPerChapter = 10;

    // Set in the scene.
    engine::Handle<engine::GameObject> inGame;
    engine::Handle<ILevelProgress> GM;
    engine::Handle<engine::GameObject> level_complete_panel;
    engine::Handle<engine::GameObject> level_fail_panel;
    engine::Handle<engine::GameObject> level_pause_panel;
    engine::Handle<engine::GameObject> victoryPanel;
    engine::Handle<engine::GameObject> chapterUnlockedPanel;
    engine::Handle<engine::GameObject> tutorialPanel;
    engine::Handle<engine::GameObject> doublecoinsbtn;
    engine::Handle<engine::GameObject> doublecoinsbtnFailed;
    std::vector<engine::AudioClipRef> winClip;
    engine::Handle<engine::Text> LvlRewardTxt;
    std::vector<engine::Handle<engine::Text>> TotalCoinsTxt;
    std::vector<engine::Handle<engine::GameObject>> enemyClawEffects;
    // The rank badge lives in the menu's folder; the scene binds its refresh here.
    engine::SceneEvent<> RefreshRankBadge;

    // Which rewarded-advert bonus is pending (LevelFlowTexts).
    std::string pendingAdReward;

    // Called by the level controller, the player's death and the zombies.
    void ShowLevelComplete();
    void ShowLevelFailed() override;
    void ShowClawEffect();
    // A rewarded advert was watched to the end.
    void OnRewardEarned() override;

    // Bound to the panels' buttons.
    void callLevelPause();
    void Resume();
    void Restart();
    void Next();
    void MainMenu();
    void Reward2xCoins();
    void RewardSkipLevel();

    LevelResult Result() const { return m_Result; }
    // Coins paid for this level so far: the reward and any bonus.
    int CoinsAwarded() const { return m_CoinsAwarded; }

    // The chapter's count of unlocked levels, leniently parsed; 0 for a text
    // that is no number or a negative one. Chapters outside 0..2 read chapter 3.
    static int GetUnlockedLevels(int chapter);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine LevelCompleteRoutine();
    engine::Routine LevelFailRoutine();
    engine::Routine PauseRoutine();
    void ResumeLevel();
    void RestartLevel();
    void LoadNextLevel();
    void LoadMainMenu();
    void GrantLevelReward();
    void ApplyAdReward();
    void ActivateRandomClawEffect();
    void RefreshRankOnce();
    void LogLevelMilestones();
    void ShowBonusButtons();
    void RefreshCoinTexts();
    int CurrentLevel() const;
    int RewardCoins() const;
    int GlobalLevelNumber() const;
    // Adds to the coin balance and saves; false without a loaded document.
    bool AddCoins(int coins);
    void InstallOnPlayerDeaths();
    void SendLevelFlowEvent(const char* parameter, int globalLevel);

    engine::Handle<engine::AudioSource> m_AudioSource;
    LevelResult m_Result = LevelResult::None;
    int m_CoinsAwarded = 0;
};

}  // namespace Kestrel::UserInterface
