// Shared by the menu tests: the real menu scene in a runtime whose data folder
// is a fresh temporary folder, a wall clock the test sets, and a stand-in
// chapter scene to load. Buttons are pressed by their object's name.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/MenuScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "menu/DailyRewardsController.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/MenuController.h"
#include "menu/WallClock.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveFileStore.h"

namespace Kestrel::Testing {

namespace fs = std::filesystem;

inline constexpr const char* ChapterMarker = "ChapterSceneMarker";

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrel-menu-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        // A fixed local date, so no test depends on the day it runs.
        clock = WallClock::TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 6 / 15}} + std::chrono::hours{9};
        WallClock::SetSource([this] { return clock; });
        SaveFileStore::Reset();
        Start();
    }

    void TearDown() override {
        m_Runtime.reset();
        SaveFileStore::Reset();
        WallClock::Reset();
        fs::remove_all(m_Folder);
    }

    // A new runtime on the same data folder, as the next launch would have.
    void Start() {
        m_Runtime.reset();
        m_Runtime = std::make_unique<engine::Runtime>();
        m_Runtime->App().persistentDataPath = m_Folder.string();
        m_Runtime->Scenes().Register(Content::MenuScene());
        // Chapter 0's scene stands in for every chapter; chapters 1..3 have none.
        m_Runtime->Scenes().Register({2, "chapter0", [] { engine::GameObject::Create(ChapterMarker); }});
        InstallServices();
    }

    // A fixture that needs the device services installs them here.
    virtual void InstallServices() {}

    void Restart() {
        SaveFileStore::Reset();
        Start();
    }

    // A first launch on an empty data folder (a table's next row).
    void Fresh() {
        m_Runtime.reset();
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        Restart();
    }

    // Loads the menu scene and runs until the progress document is there.
    void Open() {
        m_Runtime->Scenes().LoadSceneImmediately(Content::MenuSceneIndex);
        m_Runtime->AdvanceSeconds(GlobalManager::LoadDelay + 0.05f);
    }

    // Opens the menu and runs past the start sequence (2 s).
    void OpenPastStart() {
        Open();
        RunFor(2.1f);
    }

    void RunFor(float seconds) { m_Runtime->AdvanceSeconds(seconds); }

    // Presses the active, interactable button named `name`; false when there is none.
    bool Press(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr || !button->IsInteractable()) return false;
        button->Click();
        m_Runtime->Frame(1.0f / 60.0f);
        return true;
    }

    bool Shown(const std::string& name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    MenuController& Menu() { return *MenuController::Instance(); }
    DataManager& Document() { return *GlobalManager::Instance()->GetDataManager(); }
    DailyRewardsController& Rewards() { return *DailyRewardsController::Instance(); }
    DailyRewardsLayout& Window() { return *Menu().dailyRewardManager.Get(); }
    engine::Runtime& Runtime() { return *m_Runtime; }

    // Sets the preferences a launch would find: launch count and consent.
    static void SetLaunch(int launches, bool privacyAccepted) {
        engine::PlayerPrefs::SetInt(PreferenceKeys::LaunchCount, launches);
        engine::PlayerPrefs::SetInt(PreferenceKeys::PrivacyAccepted, privacyAccepted ? 10 : 0);
    }

    WallClock::TimePoint clock;
    fs::path m_Folder;
    std::unique_ptr<engine::Runtime> m_Runtime;
};

}  // namespace Kestrel::Testing
