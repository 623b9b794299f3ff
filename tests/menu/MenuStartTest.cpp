/*
 * Follows the menu from its start sequence to the loading of a chapter scene. Each test stores the
 * preferences a launch would find, opens the scene and advances simulated time across the 2 s
 * loading overlay, then compares the shown panel, the buttons and the stored choices. Tests that
 * need certain progress write it into the document after opening, because the document does not
 * exist before, and then ask the menu to refresh. The tables begin each row on an empty data
 * folder, so rows do not affect one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestKit.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace Kestrel {
namespace {

using engine::PlayerPrefs;
namespace Keys = PreferenceKeys;

class MenuStartTest : public Testing::MenuTest {};

struct StartCase {
    const char* why;
    int launches;
    bool privacyAccepted;
    // Holds 10 when a level was started in this launch and 0 when not.
    int levelStarted;
    const char* panel;
    bool dailyButton;
};

TEST_F(MenuStartTest, TheStartSequenceOpensThePanelTheStoredStateAsksFor) {
    const StartCase cases[] = {
        {"first launch: the privacy gate and nothing else", 1, false, 0, "privacy", false},
        {"a later launch without consent is still gated", 3, false, 0, "privacy", false},
        {"first launch after consent: the main menu", 1, true, 0, "main", false},
        {"a level already started in this launch offers the daily reward", 1, true, 10, "main", true},
        {"later launches open on the store, with the daily reward", 2, true, 0, "store", true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        SetLaunch(c.launches, c.privacyAccepted);
        // Has to come after Fresh(), which empties the data folder, and before Open(), since the
        // start sequence picks the panel from it.
        PlayerPrefs::SetInt(Keys::LevelStartedThisSession, c.levelStarted);
        Open();
        // Open() has already run about 0.15 s, so this stops near 1.65 s, under the overlay's 2 s;
        // the next 0.6 s passes that mark.
        RunFor(1.5f);
        EXPECT_STREQ(Menu().ShownPanel(), "in_menu_loading") << "the overlay covers the first 2 s";
        RunFor(0.6f);
        EXPECT_STREQ(Menu().ShownPanel(), c.panel);
        EXPECT_EQ(Shown("DailyRewardButton"), c.dailyButton);
        EXPECT_FALSE(Shown("InMenuLoading"));
    }
}

TEST_F(MenuStartTest, AcceptingPrivacyRecordsItAndOpensTheMainMenuWithoutTheDailyReward) {
    SetLaunch(1, false);
    OpenPastStart();
    ASSERT_TRUE(Press("AcceptPrivacyButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::PrivacyAccepted), 10);
    EXPECT_STREQ(Menu().ShownPanel(), "main");
    EXPECT_FALSE(Shown("DailyRewardButton"));

    // Restart() keeps the data folder, so this is a second start after consent and not another
    // first launch.
    Restart();
    SetLaunch(1, true);
    PlayerPrefs::SetInt(Keys::PrivacyAccepted, 10);
    OpenPastStart();
    EXPECT_STREQ(Menu().ShownPanel(), "main") << "consent is asked once";
}

TEST_F(MenuStartTest, AMenuStartedBeforeTheDocumentExistsWaitsForIt) {
    SetLaunch(1, true);
    // Loads the scene directly because Open() would also run past the moment the document arrives;
    // a single frame of about 0.017 s stays well before it.
    Runtime().Scenes().LoadSceneImmediately(Content::MenuSceneIndex);
    Runtime().Frame(1.0f / 60.0f);
    ASSERT_EQ(GlobalManager::Instance()->GetDataManager(), nullptr) << "the document loads 0.1 s after start";
    RunFor(2.3f);
    ASSERT_NE(GlobalManager::Instance()->GetDataManager(), nullptr);
    EXPECT_STREQ(Menu().ShownPanel(), "main");
    EXPECT_TRUE(Menu().Levels[0]->Interactable()) << "the level buttons were read once the document came";
}

TEST_F(MenuStartTest, NavigationStepsThroughTheLoadingOverlay) {
    SetLaunch(1, true);
    OpenPastStart();
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "in_menu_loading");
    // Going forward takes the 2 s overlay, hence a wait after each such press; the back buttons
    // further down switch panels with no wait.
    RunFor(2.1f);
    EXPECT_STREQ(Menu().ShownPanel(), "chapter_select");
    ASSERT_TRUE(Press("ChapterButton0"));
    RunFor(2.1f);
    EXPECT_STREQ(Menu().ShownPanel(), "level_select");
    ASSERT_TRUE(Press("LevelButton1"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedLevel), 1);
    // Press() itself runs one frame, so about 1.92 s have passed here, and the next 0.2 s crosses
    // the 2 s mark.
    RunFor(1.9f);
    EXPECT_STREQ(Menu().ShownPanel(), "in_menu_loading") << "gun select waits 2 s";
    RunFor(0.2f);
    EXPECT_STREQ(Menu().ShownPanel(), "gun_select");

    ASSERT_TRUE(Press("GunBackButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "level_select");
    ASSERT_TRUE(Press("LevelBackButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "chapter_select");
    ASSERT_TRUE(Press("ChapterBackButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "main");

    ASSERT_TRUE(Press("ExitButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "exit");
    ASSERT_TRUE(Press("ExitNoButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "main");
    ASSERT_TRUE(Press("ExitButton"));
    ASSERT_TRUE(Press("ExitYesButton"));
    // The quit is only a recorded request: the runtime keeps running, which is why further buttons
    // can be pressed below.
    Runtime().Frame(1.0f / 60.0f);
    EXPECT_TRUE(engine::Application::IsQuitRequested());

    ASSERT_TRUE(Press("RateButton"));
    ASSERT_TRUE(Press("PrivacyButton"));
    EXPECT_EQ(Runtime().App().openedUrls.size(), 2u);
}

struct LevelCase {
    const char* why;
    int chapter;
    // Kept as text because the document stores the counts that way; 11 stands for a chapter whose
    // ten days are won, one more than it has buttons.
    std::vector<std::string> counts;  // chapters 1..4 as stored
    int usable;
    int firstLabel;
};

TEST_F(MenuStartTest, LevelButtonsFollowTheUnlockedLevelsOfTheSelectedChapter) {
    // The first label is chapter x 10 + 1, so chapter 2 starts at day 21, while an unknown chapter
    // such as 7 is labelled like chapter 3, from 31. The usable buttons are the stored count
    // capped at ten.
    const LevelCase cases[] = {
        {"a fresh chapter opens its first day", 0, {"1", "1", "1", "1"}, 1, 1},
        {"chapter 2 with 4 unlocked: days 21..30, four usable", 2, {"11", "11", "4", "1"}, 4, 21},
        {"a finished chapter opens all ten", 1, {"11", "11", "1", "1"}, 10, 11},
        {"an unknown chapter counts the first chapter's levels and labels from 31", 7, {"3", "9", "9", "9"}, 3, 31},
        {"a count that does not read opens the first day only", 0, {"lots", "1", "1", "1"}, 1, 1},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        SetLaunch(1, true);
        // The selected chapter is a preference and can be stored before opening, whereas the
        // counts below need the loaded document.
        PlayerPrefs::SetInt(Keys::SelectedChapter, c.chapter);
        Open();
        Document().TotalLevelsUnlockedChapter1 = c.counts[0];
        Document().TotalLevelsUnlocedChapter2 = c.counts[1];
        Document().TotalLevelsUnlockedChapter3 = c.counts[2];
        Document().TotalLevelsUnlockedChapter4 = c.counts[3];
        // Capturing starts just before the refresh, so warnings from opening the menu are not
        // counted.
        engine::LogCapture log;
        Menu().RefreshLevelButtons();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a number") > 0, c.counts[0] == "lots");
        int usable = 0;
        for (const auto& button : Menu().Levels) usable += button->Interactable() ? 1 : 0;
        EXPECT_EQ(usable, c.usable);
        // Together with the total above, this shows that the usable buttons are the first ones in
        // the row, with no gaps.
        for (int i = 0; i < c.usable; ++i) EXPECT_TRUE(Menu().Levels[i]->Interactable()) << "button " << i + 1;
        const auto* label = Menu().Levels[0]->GetTransform().Child(0)->GetGameObject().GetComponent<engine::Text>();
        EXPECT_EQ(label->GetText(), "DAY " + std::to_string(c.firstLabel));
    }
}

TEST_F(MenuStartTest, AChapterOpensOnceTheOneBeforeHasItsTenthDayWon) {
    SetLaunch(1, true);
    Open();
    // Chapter 1 at 11 has its tenth day won and opens the second button; chapter 2 at 10 has that
    // day open but not won, so the third stays locked.
    Document().TotalLevelsUnlockedChapter1 = "11";
    Document().TotalLevelsUnlocedChapter2 = "10";
    Menu().RefreshChapterButtons();
    auto lockShown = [&](int chapter) {
        // The lock picture is the second child of a chapter button.
        return Menu().Chapter[chapter]->GetTransform().Child(1)->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(Menu().Chapter[0]->Interactable());
    EXPECT_TRUE(Menu().Chapter[1]->Interactable());
    EXPECT_FALSE(lockShown(1));
    EXPECT_FALSE(Menu().Chapter[2]->Interactable()) << "ten unlocked is not ten won";
    EXPECT_TRUE(lockShown(2));
    EXPECT_FALSE(Menu().Chapter[3]->Interactable());
}

TEST_F(MenuStartTest, LoadingALevelSavesTheChoicesAndLoadsTheChaptersScene) {
    SetLaunch(1, true);
    OpenPastStart();
    PlayerPrefs::SetInt(Keys::SelectedChapter, 7);
    Menu().GoToGS(3);
    RunFor(2.1f);
    // One step forward and one back ends on gun 0 again, so the stored gun must be the one shown
    // and not the last one passed.
    Menu().NextWeapon();
    Menu().PreviousWeapon();
    ASSERT_TRUE(Press("GunPlayButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "loading");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::LevelStartedThisSession), 10);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedGun), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedLevel), 3);
    RunFor(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedChapter), 0) << "an unknown chapter falls back to the first";
    // Scene 2 is the one the fixture registers for chapter 0, and its marker object proves that
    // the scene was really built.
    EXPECT_EQ(Runtime().Scenes().ActiveSceneIndex(), 2);
    EXPECT_NE(engine::GameObject::Find(Testing::ChapterMarker), nullptr);
}

TEST_F(MenuStartTest, AChapterWithoutAScenePutsTheMenuBackOnGunSelect) {
    SetLaunch(1, true);
    OpenPastStart();
    // Chapter 1 maps to scene 3, two above the chapter number, and the fixture registers no such
    // scene.
    PlayerPrefs::SetInt(Keys::SelectedChapter, 1);
    Menu().GoToGS(1);
    RunFor(2.1f);
    engine::LogCapture log;
    ASSERT_TRUE(Press("GunPlayButton"));
    RunFor(0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no chapter scene 3"), 1);
    EXPECT_EQ(Runtime().Scenes().ActiveSceneIndex(), Content::MenuSceneIndex);
    EXPECT_STREQ(Menu().ShownPanel(), "gun_select") << "not left on the loading panel";
}

}  // namespace
}  // namespace Kestrel
