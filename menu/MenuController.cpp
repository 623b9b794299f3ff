/*
 * Moves the player through the menu panels, from the start screen by way of chapter, level and gun
 * selection to loading a chapter scene. Most forward steps are routines that hide one panel, show
 * a loading panel for a moment and then show the next. The choices travel in PlayerPrefs: each
 * step stores the selected chapter, level or gun, and later steps read them back. Button states
 * come from the saved document, which may not exist yet at Awake, so the start routine waits for
 * it when needed.
 */
#include "menu/MenuController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/MenuBalance.h"
#include "menu/MenuServices.h"
#include "menu/MenuTexts.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "progress/ProgressTexts.h"

namespace Kestrel {

using engine::PlayerPrefs;
namespace Keys = PreferenceKeys;

namespace {

// Looked up on each call and not cached, because the manager may appear after this menu has
// started. Callers have to handle null.
DataManager* Document() {
    GlobalManager* manager = GlobalManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

}  // namespace

MenuController* MenuController::Instance() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    return engine::Runtime::Current().FindObjectOfType<MenuController>();
}

void MenuController::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Chapters count from 0. Any value outside 1 to 3 reads the first chapter's count.
int MenuController::UnlockedLevels(const DataManager& document, int chapter) {
    const std::string* count = &document.TotalLevelsUnlockedChapter1;
    if (chapter == 1) count = &document.TotalLevelsUnlocedChapter2;
    if (chapter == 2) count = &document.TotalLevelsUnlockedChapter3;
    if (chapter == 3) count = &document.TotalLevelsUnlockedChapter4;
    // A count that does not read opens the first level only, as a fresh document would.
    return MenuBalance::Read(*count, 1, "unlocked level count");
}

const char* MenuController::ShownPanel() const {
    // Overlays first: what covers the screen is what the player sees.
    const std::pair<const engine::Handle<engine::GameObject>*, const char*> panels[] = {
        {&LoadingPanel, "loading"},          {&InMenuLoading, "in_menu_loading"},
        {&GDPRPanel, "privacy"},             {&ExitPanel, "exit"},
        {&StorePanel, "store"},              {&SkinSelectPanel, "skin_select"},
        {&GunSelectPanel, "gun_select"},     {&LevelSelectPanel, "level_select"},
        {&ChapterSelectPanel, "chapter_select"}, {&MainMenuPanel, "main"},
    };
    // The table order is the precedence: with both the store and the main menu active, the answer
    // is "store".
    for (const auto& [panel, name] : panels) {
        if (const engine::GameObject* object = panel->Get(); object && object->ActiveSelf()) return name;
    }
    return "none";
}

void MenuController::Awake() { ReadDocument(); }

// Returns false and changes nothing while there is no document; MenuStartRoutine then calls it
// again after its wait.
bool MenuController::ReadDocument() {
    if (Document() == nullptr) return false;
    UpdateCurrencyTexts();
    RefreshLevelButtons();
    RefreshChapterButtons();
    m_DocumentRead = true;
    return true;
}

void MenuController::Start() {
    // The time scale and the listener volume are global, so values set elsewhere would otherwise
    // carry over into the menu.
    engine::Time::SetTimeScale(1.0f);
    StartRoutine(MenuStartRoutine());
    engine::AudioListener::SetVolume(1.0f);
    // If Awake found no document, MenuStartRoutine applies the skins once it has been read.
    if (m_DocumentRead) ApplySkinStates();
}

engine::Routine MenuController::MenuStartRoutine() {
    SetActive(InMenuLoading, true);
    if (!m_DocumentRead) {
        // Started in the menu scene itself: its own GlobalManager loads the
        // document a moment after start.
        co_await engine::WaitUntil{[] { return Document() != nullptr; }};
        ReadDocument();
        ApplySkinStates();
    }
    co_await engine::WaitForSeconds{1.0f};
    // A failed permission request is logged and passed over. Were the exception to leave the
    // routine, the loading panel would stay up and no start panel would appear.
    try {
        MenuServices::RequestNotificationPermission();
    } catch (const std::exception& error) {
        engine::Log::Error("{}{}", MenuTexts::NotificationErrorPrefix, error.what());
    }
    co_await engine::WaitForSeconds{1.0f};
    SetActive(InMenuLoading, false);
    ShowStartPanels();
}

void MenuController::ShowStartPanels() {
    // Returns before StartServices, so until the privacy panel is accepted the services are not
    // started from here; AcceptGDPR starts them instead.
    if (PlayerPrefs::GetInt(Keys::PrivacyAccepted) != FlagOn) {
        SetActive(GDPRPanel, true);
        return;
    }
    SetActive(GDPRPanel, false);
    // A launch count of 2 or more opens the store straight away, while a count of 1 opens the main
    // menu.
    if (PlayerPrefs::GetInt(Keys::LaunchCount) > 1) {
        for (const auto* panel : {&MainMenuPanel, &LevelSelectPanel, &GunSelectPanel, &LoadingPanel, &InMenuLoading,
                                  &GDPRPanel}) {
            SetActive(*panel, false);
        }
        SetActive(StorePanel, true);
        m_GunIndex = 0;
        SetActive(coinstorebtn, false);
        SetActive(DailyRewardBtn, true);
    } else {
        SetActive(MainMenuPanel, true);
        // On the main menu the daily reward button appears only once a level has been started in
        // this session.
        SetActive(DailyRewardBtn, PlayerPrefs::GetInt(Keys::LevelStartedThisSession) == FlagOn);
    }
    MenuServices::StartServices();
}

void MenuController::AcceptGDPR() {
    // The acceptance is stored before the services start, and the next visit to the menu then
    // skips the privacy panel.
    PlayerPrefs::SetInt(Keys::PrivacyAccepted, FlagOn);
    SetActive(GDPRPanel, false);
    SetActive(MainMenuPanel, true);
    SetActive(DailyRewardBtn, false);
    MenuServices::StartServices();
}

void MenuController::GoToCS() { StartRoutine(ChapterSelectRoutine()); }

void MenuController::GoToLS(int index) { StartRoutine(LevelSelectRoutine(index)); }

void MenuController::GoToGS(int index) {
    StartRoutine(GunSelectRoutine(index));
    MenuServices::CancelPendingConsentForm();
}

void MenuController::LoadRecentLevel() {
    const DataManager* document = Document();
    if (document == nullptr) return;
    // A finished chapter passes 11; the level scene limits it.
    GoToGS(UnlockedLevels(*document, PlayerPrefs::GetInt(Keys::SelectedChapter)));
}

void MenuController::LoadScene() {
    // Set before the routine starts, so its advert check already passes for the first level of a
    // session.
    PlayerPrefs::SetInt(Keys::LevelStartedThisSession, FlagOn);
    StartRoutine(LevelLoadRoutine());
}

void MenuController::BackToMM() {
    SetActive(ChapterSelectPanel, false);
    SetActive(MainMenuPanel, true);
}

void MenuController::BackToCS() {
    SetActive(ChapterSelectPanel, true);
    SetActive(LevelSelectPanel, false);
}

void MenuController::BackToLS() {
    SetActive(GunSelectPanel, false);
    SetActive(LevelSelectPanel, true);
    // Leaving gun select drops the choice, so browsing begins at the first gun again.
    m_GunIndex = 0;
}

void MenuController::ExitOpen() {
    SetActive(ExitPanel, true);
    // No advert is shown on the way out until a level has been started in this session.
    if (MenuServices::HasAdvertManager() && PlayerPrefs::GetInt(Keys::LevelStartedThisSession) == FlagOn) {
        MenuServices::ShowFallbackInterstitial();
    }
}

void MenuController::ExitClose() {
    SetActive(ExitPanel, false);
    SetActive(MainMenuPanel, true);
}

void MenuController::BackToExit() { StartRoutine(QuitRoutine()); }

void MenuController::PrivacyPolicy() { engine::Application::OpenURL(MenuTexts::PrivacyPolicyUrl); }

void MenuController::RateUs() { engine::Application::OpenURL(MenuTexts::RateUsUrl); }

void MenuController::ShowDailyReward() {
    if (DailyRewardsLayout* window = dailyRewardManager.Get()) window->ShowDailyReward();
}

engine::Routine MenuController::ChapterSelectRoutine() {
    SetActive(MainMenuPanel, false);
    SetActive(InMenuLoading, true);
    co_await engine::WaitForSeconds{1.0f};
    // The advert is requested halfway through the wait, while the loading panel covers the change
    // of panels.
    if (MenuServices::HasAdvertManager() && PlayerPrefs::GetInt(Keys::LevelStartedThisSession) == FlagOn) {
        MenuServices::ShowInterstitial();
    }
    co_await engine::WaitForSeconds{1.0f};
    SetActive(ChapterSelectPanel, true);
    SetActive(InMenuLoading, false);
}

engine::Routine MenuController::LevelSelectRoutine(int chapter) {
    // Stored before RefreshLevelButtons runs, because that method takes the chapter from
    // PlayerPrefs and not from an argument.
    PlayerPrefs::SetInt(Keys::SelectedChapter, chapter);
    SetActive(ChapterSelectPanel, false);
    SetActive(InMenuLoading, true);
    RefreshLevelButtons();
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{1.0f};
    SetActive(LevelSelectPanel, true);
    SetActive(InMenuLoading, false);
}

engine::Routine MenuController::GunSelectRoutine(int level) {
    PlayerPrefs::SetInt(Keys::SelectedLevel, level);
    SetActive(LevelSelectPanel, false);
    SetActive(InMenuLoading, true);
    co_await engine::WaitForSeconds{2.0f};
    SetActive(GunSelectPanel, true);
    SetActive(InMenuLoading, false);
    ShowFirstGun();
    // Decided once, as the panel opens; an advert that becomes ready later does not bring the
    // button up by itself.
    SetActive(coins500btn, MenuServices::IsAnyRewardedReady());
}

engine::Routine MenuController::LevelLoadRoutine() {
    // The gun is stored here, at the last step, so browsing alone does not change the selection.
    // Save then writes the preferences out before the scene changes.
    PlayerPrefs::SetInt(Keys::SelectedGun, m_GunIndex);
    PlayerPrefs::Save();
    SetActive(GunSelectPanel, false);
    SetActive(LoadingPanel, true);
    // Gives the loading panel time to appear before an advert or the load takes over.
    co_await engine::WaitForSeconds{0.1f};
    if (MenuServices::HasAdvertManager() && PlayerPrefs::GetInt(Keys::LevelStartedThisSession) == FlagOn) {
        MenuServices::ShowInterstitial();
    }
    co_await engine::NextFrame{};

    int chapter = PlayerPrefs::GetInt(Keys::SelectedChapter);
    // A stored chapter outside the range falls back to the first one. The correction is written
    // back too, so later readers of the key agree with the scene being loaded.
    if (chapter < 0 || chapter >= ChapterCount) {
        chapter = 0;
        PlayerPrefs::SetInt(Keys::SelectedChapter, 0);
    }
    const int sceneIndex = FirstChapterSceneIndex + chapter;
    engine::SceneManager& scenes = GetGameObject().GetRuntime().Scenes();
    if (!scenes.Has(sceneIndex)) {
        // Without this the loading panel would wait for a load that never starts.
        engine::Log::Error("{}: there is no chapter scene {}; back to gun select", Name(), sceneIndex);
        SetActive(LoadingPanel, false);
        SetActive(GunSelectPanel, true);
        co_return;
    }
    const std::shared_ptr<engine::AsyncOperation> load = scenes.LoadSceneAsync(sceneIndex);
    // Polls once per frame, and the bar follows the load for as long as this routine runs.
    while (!load->IsDone()) {
        if (engine::Slider* bar = slider.Get()) bar->SetValue(load->Progress());
        co_await engine::NextFrame{};
    }
}

engine::Routine MenuController::QuitRoutine() {
    co_await engine::NextFrame{};
    engine::Application::Quit();
}

void MenuController::RefreshLevelButtons() {
    const DataManager* document = Document();
    if (document == nullptr) return;
    const int chapter = PlayerPrefs::GetInt(Keys::SelectedChapter);
    const int unlocked = UnlockedLevels(*document, chapter);
    // All buttons are locked first, since the chapter shown before may have had more levels open.
    for (const auto& handle : Levels) {
        if (engine::Button* button = handle.Get()) button->SetInteractable(false);
    }
    // Keeps the count within the button list: with 10 buttons, 11 opens all 10 and -1 opens none.
    const int open = std::clamp(unlocked, 0, static_cast<int>(Levels.size()));
    for (int i = 0; i < open; ++i) {
        if (engine::Button* button = Levels[static_cast<std::size_t>(i)].Get()) button->SetInteractable(true);
    }
    // Level numbers run on across chapters. For chapter 3 the offset is 30, so the fifth button,
    // at index 4, is labelled 35.
    const int offset = (chapter >= 0 && chapter <= 2) ? LevelsPerChapter * chapter : 30;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        engine::Button* button = Levels[i].Get();
        // The label is expected on the button's first child; buttons without children keep what
        // they show.
        if (button == nullptr || button->GetTransform().ChildCount() == 0) continue;
        if (auto* label = button->GetTransform().Child(0)->GetGameObject().GetComponent<engine::Text>()) {
            label->SetText(MenuTexts::LevelLabelPrefix + std::to_string(static_cast<int>(i) + 1 + offset));
        }
    }
}

void MenuController::RefreshChapterButtons() {
    const DataManager* document = Document();
    if (document == nullptr) return;
    // Starts at 1 because the first chapter needs no unlocking, and stops at whichever is smaller,
    // the chapter count or the button list.
    for (int chapter = 1; chapter < ChapterCount && chapter < static_cast<int>(Chapter.size()); ++chapter) {
        engine::Button* button = Chapter[static_cast<std::size_t>(chapter)].Get();
        // A chapter opens when the count of the one before it has gone past LevelsPerChapter, not
        // merely reached it. This method only opens buttons, so a chapter that is still closed
        // keeps the state the scene gave it.
        if (button == nullptr || UnlockedLevels(*document, chapter - 1) <= LevelsPerChapter) continue;
        button->SetInteractable(true);
        // The second child is hidden once the chapter is open; a button with fewer than two
        // children has nothing to hide.
        if (button->GetTransform().ChildCount() > 1) button->GetTransform().Child(1)->GetGameObject().SetActive(false);
    }
}

}  // namespace Kestrel
