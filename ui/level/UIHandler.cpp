/*
 * Runs what happens around the end of a level: the timed victory and failure sequences, pausing,
 * coin rewards, unlocking and the move to the next scene. The first result reported is kept in
 * m_Result and blocks a later one. Progress is split between preferences, which hold the selected
 * chapter and level, and the progress document, which holds coins and unlocked counts as text.
 * Advert bonuses take two steps: a button notes the bonus in pendingAdReward, and OnRewardEarned
 * later pays it. Pausing and failing stop time, so the ways out of them set the time scale back to
 * 1.
 */
#include "ui/level/UIHandler.h"

#include <algorithm>
#include <string>

#include "core/death/PlayerDeath.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "progress/DataManager.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "ui/level/LevelFlowAnalytics.h"
#include "ui/level/LevelFlowTexts.h"

namespace Kestrel::UserInterface {
namespace {

namespace Keys = PreferenceKeys;

engine::Preferences& Prefs() { return engine::Runtime::Current().Module<engine::Preferences>(); }

// The index counts from 0, and a player without a stored choice gets the first chapter.
int SelectedChapter() { return Prefs().GetInt(Keys::SelectedChapter, 0); }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// The unlocked-level count of a chapter index 0..3 in the document.
std::string* UnlockedCount(DataManager& document, int chapter) {
    switch (chapter) {
        case 0: return &document.TotalLevelsUnlockedChapter1;
        case 1: return &document.TotalLevelsUnlocedChapter2;
        case 2: return &document.TotalLevelsUnlockedChapter3;
        case 3: return &document.TotalLevelsUnlockedChapter4;
        default: return nullptr;
    }
}

// Null when there is no global manager, so callers check before they read or write progress.
DataManager* Document() {
    GlobalManager* manager = GlobalManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

void SaveDocument() {
    if (GlobalManager* manager = GlobalManager::Instance()) manager->Save();
}

// Keyed by the chapter just finished, so index 0 leads to the key of chapter 2. The last chapter
// opens no other and has no key.
const char* ChapterUnlockShownKey(int chapter) {
    switch (chapter) {
        case 0: return Keys::ChapterUnlockShown2;
        case 1: return Keys::ChapterUnlockShown3;
        case 2: return Keys::ChapterUnlockShown4;
        default: return nullptr;
    }
}

}  // namespace

void UIHandler::Awake() {
    m_AudioSource = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    pendingAdReward = LevelFlowTexts::NoPendingReward;
    InstallOnPlayerDeaths();
}

// The player's death reaches the failed-level sequence through this handler.
void UIHandler::InstallOnPlayerDeaths() {
    for (PlayerDeath* death : GetGameObject().GetRuntime().FindObjectsOfType<PlayerDeath>(true)) {
        death->SetLevelFlow(engine::Handle<ILevelFailedHandler>(this, *this));
    }
}

void UIHandler::Start() {
    Prefs().SetInt(Keys::LevelStartedThisSession, 10);
    // A pause or a failed level sets the scale to 0; this makes sure that the new level does not
    // begin frozen.
    engine::Time::SetTimeScale(1.0f);
    LevelFlowAnalytics::ShowBanner();
    Prefs().Save();
}

void UIHandler::LateUpdate() {
    // Sound fades out under a pause (time scale 0) and comes back with the game.
    const float volume = engine::AudioListener::Volume();
    // Uses unscaled time, because scaled time stands still in a pause and the fade would too. From
    // volume 1 at scale 0, a 0.02 s frame gives 0.98. The clamp keeps a very long frame from
    // overshooting the target.
    const float step = std::clamp(engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    engine::AudioListener::SetVolume(volume + (engine::Time::TimeScale() - volume) * step);
}

// The first result wins: completion is ignored once the level has failed, and failure once it is
// complete.
void UIHandler::ShowLevelComplete() {
    if (m_Result != LevelResult::None) {
        engine::Log::Info("Level on '{}' already ended; the completion is ignored", GetGameObject().Name());
        return;
    }
    // Set before the routine and its waits of several seconds, so a death during the victory
    // sequence cannot start the failure one.
    m_Result = LevelResult::Complete;
    StartRoutine(LevelCompleteRoutine());
    LogLevelMilestones();
}

void UIHandler::ShowLevelFailed() {
    if (m_Result != LevelResult::None) {
        engine::Log::Info("Level on '{}' already ended; the failure is ignored", GetGameObject().Name());
        return;
    }
    m_Result = LevelResult::Failed;
    StartRoutine(LevelFailRoutine());
}

void UIHandler::ShowClawEffect() { ActivateRandomClawEffect(); }

void UIHandler::OnRewardEarned() { ApplyAdReward(); }

void UIHandler::callLevelPause() { StartRoutine(PauseRoutine()); }
void UIHandler::Resume() { ResumeLevel(); }
void UIHandler::Restart() { RestartLevel(); }
void UIHandler::Next() { LoadNextLevel(); }
void UIHandler::MainMenu() { LoadMainMenu(); }

// The bonus is noted before the advert is requested, so a reward that arrives during the call
// already finds it.
void UIHandler::Reward2xCoins() {
    if (!LevelFlowAnalytics::HasAdverts()) return;
    pendingAdReward = LevelFlowTexts::CompletePanelBonus;
    LevelFlowAnalytics::ShowRewarded(*this);
}

// Works like Reward2xCoins but notes the other bonus, for which ApplyAdReward also starts time
// again.
void UIHandler::RewardSkipLevel() {
    if (!LevelFlowAnalytics::HasAdverts()) return;
    pendingAdReward = LevelFlowTexts::FailedPanelBonus;
    LevelFlowAnalytics::ShowRewarded(*this);
}

// Counted in wait time, the victory panel comes at 2.5 s, the interstitial at 6.5 s and the
// completion panel with the reward at 7 s. Coins and the unlock are therefore not yet stored while
// the victory panel is up alone.
engine::Routine UIHandler::LevelCompleteRoutine() {
    ShowBonusButtons();
    RefreshRankOnce();
    co_await engine::WaitForSeconds{1.5f};

    if (!winClip.empty()) {
        // The result is used directly as an index, which relies on the upper bound being excluded;
        // the check for an empty list above keeps the range from being empty.
        const int pick = engine::Random::Range(0, static_cast<int>(winClip.size()));
        if (engine::AudioSource* source = m_AudioSource.Get()) source->PlayOneShot(winClip[static_cast<size_t>(pick)]);
    }
    SetActive(inGame, false);
    co_await engine::WaitForSeconds{1.0f};

    SetActive(victoryPanel, true);
    co_await engine::WaitForSeconds{4.0f};

    LevelFlowAnalytics::ShowInterstitial();
    co_await engine::WaitForSeconds{0.5f};

    SetActive(level_complete_panel, true);
    GrantLevelReward();
    // Asked again because an advert may have become ready, or ceased to be, during the waits.
    ShowBonusButtons();

    const int chapter = SelectedChapter();
    if (CurrentLevel() == LevelsPerChapter) {
        // The panel appears once per chapter: the stored key is checked first and set before the
        // panel opens, so replaying the last level does not announce the chapter again.
        if (const char* key = ChapterUnlockShownKey(chapter); key && Prefs().GetInt(key, 0) == 0) {
            Prefs().SetInt(key, 10);
            SetActive(chapterUnlockedPanel, true);
        }
    }
    LevelFlowAnalytics::LogProgress(LevelFlowTexts::LevelCompleteKind, std::to_string(GlobalLevelNumber()));
}

// Time stops only at the end, after 2 s of waits, once the panel is up. RestartLevel, LoadMainMenu
// or the failed-panel bonus starts it again.
engine::Routine UIHandler::LevelFailRoutine() {
    SetActive(inGame, false);
    co_await engine::WaitForSeconds{1.25f};
    LevelFlowAnalytics::ShowInterstitial();
    co_await engine::WaitForSeconds{0.75f};
    SetActive(level_fail_panel, true);
    RefreshCoinTexts();
    engine::Time::SetTimeScale(0.0f);
    LevelFlowAnalytics::LogProgress(LevelFlowTexts::LevelFailedKind, std::to_string(GlobalLevelNumber()));
}

engine::Routine UIHandler::PauseRoutine() {
    co_await engine::NextFrame{};
    LevelFlowAnalytics::ShowFallbackInterstitial();
    SetActive(level_pause_panel, true);
    SetActive(inGame, false);
    co_await engine::NextFrame{};
    RefreshCoinTexts();
    // Comes last, after the panel and coin texts are in place; from here LateUpdate fades the
    // sound towards silence.
    engine::Time::SetTimeScale(0.0f);
}

void UIHandler::ResumeLevel() {
    engine::Time::SetTimeScale(1.0f);
    SetActive(level_pause_panel, false);
    SetActive(inGame, true);
    // Restores the sound at once; left to LateUpdate alone it would rise gradually.
    engine::AudioListener::SetVolume(1.0f);
}

// The unlocked count is also the number of the newest open level. With a count of 3, finishing
// level 3 pays the full reward and raises the count to 4, while finishing level 2 pays
// ReplayRewardCoins and changes nothing. A chapter index outside 0..3 has no count and gives
// neither coins nor an unlock.
void UIHandler::GrantLevelReward() {
    const int chapter = SelectedChapter();
    const int level = CurrentLevel();
    DataManager* document = Document();
    std::string* count = document ? UnlockedCount(*document, chapter) : nullptr;
    if (document == nullptr) {
        engine::Log::Warning("Level results on '{}': no progress document; no reward or unlock",
                             GetGameObject().Name());
    } else if (count != nullptr) {
        const std::optional<std::int32_t> unlocked = DataManager::ParseNumber(*count);
        if (!unlocked) {
            // A damaged count is left for the document's own repair; paying on a guess could unlock too much.
            engine::Log::Error("Level results on '{}': the unlocked count '{}' of chapter {} is no number; "
                               "no reward or unlock",
                               GetGameObject().Name(), *count, chapter);
        } else {
            const int reward = level == *unlocked ? RewardCoins() : ReplayRewardCoins;
            AddCoins(reward);
            if (engine::Text* text = LvlRewardTxt.Get()) text->SetText(std::to_string(reward));
            // The count also passes the chapter's last level, for example from 10 to 11, so that a
            // replay of that level no longer earns the full reward.
            if (level >= *unlocked) {
                *count = DataManager::FormatNumber(level + 1);
                const int logged = chapter == 0 ? level + 1 : level + LevelsPerChapter * chapter;
                LevelFlowAnalytics::LogProgress(LevelFlowTexts::LevelUnlockedKind, std::to_string(logged));
            }
        }
    }
    RefreshCoinTexts();
    SaveDocument();
}

// Changes the document in memory only; the caller has to save it. A balance that does not parse is
// left as it is, and m_CoinsAwarded counts only coins that were really added.
bool UIHandler::AddCoins(int coins) {
    DataManager* document = Document();
    if (document == nullptr) return false;
    const std::optional<std::int32_t> balance = DataManager::ParseNumber(document->UserCurrentCoins);
    if (!balance) {
        engine::Log::Error("Level results on '{}': the coin balance '{}' is no number; {} coins not added",
                           GetGameObject().Name(), document->UserCurrentCoins, coins);
        return false;
    }
    document->UserCurrentCoins = DataManager::FormatNumber(*balance + coins);
    m_CoinsAwarded += coins;
    return true;
}

// pendingAdReward decides which bonus is paid and which button goes away. With nothing pending it
// returns before refreshing or saving.
void UIHandler::ApplyAdReward() {
    if (pendingAdReward == LevelFlowTexts::CompletePanelBonus) {
        AddCoins(CompleteBonusCoins);
        SetActive(doublecoinsbtn, false);
    } else if (pendingAdReward == LevelFlowTexts::FailedPanelBonus) {
        // LevelFailRoutine stopped time when it opened the panel.
        engine::Time::SetTimeScale(1.0f);
        AddCoins(FailedBonusCoins);
        SetActive(doublecoinsbtnFailed, false);
    } else {
        return;
    }
    // Paid once: a second reward callback for the same advert pays nothing.
    pendingAdReward = LevelFlowTexts::NoPendingReward;
    RefreshCoinTexts();
    SaveDocument();
}

void UIHandler::RestartLevel() {
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager& scenes = GetGameObject().GetRuntime().Scenes();
    scenes.LoadScene(scenes.ActiveSceneIndex());
    SendLevelFlowEvent(LevelFlowTexts::RestartParameter, GlobalLevelNumber());
}

// Stores the choice before loading the scene. Level 4 leads to level 5 of the same chapter; the
// last level of chapter index 1 leads to index 2, level 1.
void UIHandler::LoadNextLevel() {
    engine::Time::SetTimeScale(1.0f);
    const int chapter = SelectedChapter();
    const int level = CurrentLevel();
    if (level < LevelsPerChapter) {
        Prefs().SetInt(Keys::SelectedLevel, level + 1);
    } else {
        // After the last chapter the game goes round to the first one's second level.
        const int nextChapter = chapter >= 0 && chapter <= 2 ? chapter + 1 : 0;
        Prefs().SetInt(Keys::SelectedChapter, nextChapter);
        Prefs().SetInt(Keys::SelectedLevel, nextChapter == 0 ? 2 : 1);
    }
    // Read again after the change above, so the scene loaded belongs to the new chapter and not to
    // the finished one.
    const int stored = SelectedChapter();
    const int scene = stored >= 0 && stored <= 2 ? FirstChapterSceneIndex + stored : FirstChapterSceneIndex + 3;
    GetGameObject().GetRuntime().Scenes().LoadScene(scene);
    SendLevelFlowEvent(LevelFlowTexts::NextLevelParameter, level + LevelsPerChapter * stored);
}

void UIHandler::LoadMainMenu() {
    engine::Time::SetTimeScale(1.0f);
    GetGameObject().GetRuntime().Scenes().LoadScene(MenuSceneIndex);
}

// The level travels as text, for example "level_23".
void UIHandler::SendLevelFlowEvent(const char* parameter, int globalLevel) {
    LevelFlowAnalytics::LogEvent(LevelFlowTexts::LevelFlowEvent, parameter,
                                 std::string(LevelFlowTexts::LevelValuePrefix) + std::to_string(globalLevel));
}

// Makes at most two random picks and shows the first overlay that is not already active. If both
// picks are active or missing, this hit adds none, so repeated hits cannot loop here.
void UIHandler::ActivateRandomClawEffect() {
    if (enemyClawEffects.empty()) return;
    const int count = static_cast<int>(enemyClawEffects.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::GameObject* overlay = enemyClawEffects[static_cast<size_t>(engine::Random::Range(0, count))].Get();
        if (overlay != nullptr && !overlay->ActiveSelf()) {
            overlay->SetActive(true);
            return;
        }
    }
}

// Refreshes the badge when the rank chapter's unlocked count is 1 or 5, once for each pair of
// chapter and count. LevelCompleteRoutine calls it before GrantLevelReward, so it sees the count
// from before this level's unlock.
void UIHandler::RefreshRankOnce() {
    const int chapter = Prefs().GetInt(Keys::RankChapter, 0);
    const int unlocked = GetUnlockedLevels(chapter);
    if (unlocked != 1 && unlocked != 5) return;
    const std::string flag = Keys::RankRefreshFlag(chapter, unlocked);
    if (Prefs().GetInt(flag, 0) != 0) return;
    RefreshRankBadge.Invoke();
    Prefs().SetInt(flag, 1);
    // Saved at once, so the refresh is not repeated after a restart of the game.
    Prefs().Save();
}

int UIHandler::GetUnlockedLevels(int chapter) {
    DataManager* document = Document();
    if (document == nullptr) return 0;
    // Indexes outside 0..2 are read as 3, so UnlockedCount cannot return null and the dereference
    // below holds.
    const std::string* count = UnlockedCount(*document, chapter >= 0 && chapter <= 2 ? chapter : 3);
    const std::optional<std::int32_t> value = DataManager::ParseNumber(*count);
    // An unreadable or negative count is reported as 0, the same as a missing document.
    return value && *value > 0 ? *value : 0;
}

// The first chapter reports levels 1, 3, 5 and 10, level 1 through a call of its own; the others
// report 5 and 10. Later chapters use a running number: with ten levels to a chapter, level 5 of
// chapter index 1 is logged as 15.
void UIHandler::LogLevelMilestones() {
    const int chapter = SelectedChapter();
    const int level = CurrentLevel();
    if (chapter == 0) {
        if (level == 1) {
            LevelFlowAnalytics::LogMilestoneOnce();
        } else if (level == 3 || level == 5 || level == 10) {
            LevelFlowAnalytics::LogLevelMilestoneOnce(level);
        }
    } else if (chapter >= 1 && chapter <= 3 && (level == 5 || level == 10)) {
        LevelFlowAnalytics::LogLevelMilestoneOnce(level + LevelsPerChapter * chapter);
    }
}

// One check governs both buttons, so neither offers a bonus when no rewarded advert is ready.
void UIHandler::ShowBonusButtons() {
    const bool ready = LevelFlowAnalytics::IsAnyRewardedReady();
    SetActive(doublecoinsbtn, ready);
    SetActive(doublecoinsbtnFailed, ready);
}

// Copies the stored text without parsing it, so the display matches the document character for
// character.
void UIHandler::RefreshCoinTexts() {
    DataManager* document = Document();
    if (document == nullptr) return;
    for (const engine::Handle<engine::Text>& text : TotalCoinsTxt) {
        if (engine::Text* target = text.Get()) target->SetText(document->UserCurrentCoins);
    }
}

// Without a level source this is 0, which lies outside the real range of 1..10.
int UIHandler::CurrentLevel() const {
    const ILevelProgress* progress = GM.Get();
    return progress ? progress->CurrentLevel() : 0;
}

int UIHandler::RewardCoins() const {
    const ILevelProgress* progress = GM.Get();
    return progress ? progress->LevelRewardCoins() : 0;
}

// Numbers levels across chapters: with ten to a chapter, level 3 of chapter index 2 is 23.
int UIHandler::GlobalLevelNumber() const { return CurrentLevel() + LevelsPerChapter * SelectedChapter(); }

}  // namespace Kestrel::UserInterface
