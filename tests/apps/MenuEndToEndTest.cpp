/*
 * Plays the game from its splash scene through menu, level and result screen, then launches it
 * again on the same data folder to see what was kept. Timed clicks from an input file work the
 * menu, and in the first test callbacks on the live runtime take over once a level is loaded. The
 * launches of one test depend on their order, since each reads the progress the earlier ones
 * saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "apps/kestrel/Program.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/RectTransform.h"
#include "tests/apps/GameRun.h"
#include "tests/apps/PlayedRun.h"
#include "tests/apps/ZombieHunter.h"

namespace {

// The whole game from the splash scene: the menu is played by a scripted
// input file, the level by the zombie hunter, and the result screen's MENU
// control is tapped once it shows, as a player would.
class MenuEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    // Shared by the launches of one test and gone with the fixture's folder afterwards.
    std::string DataDir() const { return (folder / "data").string(); }
};

// Splash 8 s, menu start 2 s, then each menu step waits its overlay.
constexpr const char* MenuScript =
    "10.5 click AcceptPrivacyButton\n"
    "10.8 click ConsentAccept\n"
    "11.0 click PlayButton\n"
    "13.5 click ChapterButton0\n"
    "16.0 click LevelButton1\n"
    "18.5 click NextGunButton\n"
    "19.0 click PreviousGunButton\n"
    "19.5 click GunPlayButton\n";

// Taps the result screen's MENU a second after it appears.
class ResultTapper {
public:
    // A tap spans two calls, Began in one and Ended in the next. The touch goes down on the 60th
    // call in a row that finds the control showing, and the count then restarts, so a tap that had
    // no effect is repeated after another 60.
    void operator()(engine::Runtime& runtime) {
        auto& input = runtime.Module<engine::InputSystem>();
        // Comes before the visibility check so that the finger is lifted even if the tap has
        // already closed the screen, at the stored point because the control may be gone.
        if (m_Down) {
            input.InjectTouch(FingerId, engine::TouchPhase::Ended, m_At);
            m_Down = false;
            ++m_Taps;
            return;
        }
        const engine::OnScreenControl* menu = input.FindControl("Menu");
        // Scenes below index 2 are passed over, and a control that vanishes resets the count, so
        // separate short appearances do not add up.
        if (menu == nullptr || !menu->IsActiveAndEnabled() || runtime.Scenes().ActiveSceneIndex() < 2) {
            m_SeenFrames = 0;
            return;
        }
        if (++m_SeenFrames < 60) return;
        const auto* rect = menu->GetComponent<engine::RectTransform>();
        if (rect == nullptr) return;
        m_At = rect->ScreenCenter();
        input.InjectTouch(FingerId, engine::TouchPhase::Began, m_At);
        m_Down = true;
        m_SeenFrames = 0;
    }
    int Taps() const { return m_Taps; }

private:
    static constexpr int FingerId = 43;
    bool m_Down = false;
    engine::Vector2 m_At;
    int m_SeenFrames = 0;
    int m_Taps = 0;
};

TEST_F(MenuEndToEnd, ALaunchFromTheSplashPlaysTheFirstDayAndComesBackToTheMenuWithTheProgressSaved) {
    // No scene is named, so the run starts at the splash instead of jumping into a level.
    Kestrel::App::Options options = Kestrel::Testing::PlayOptions(std::nullopt, 130.0, DataDir());
    options.inputFile = WriteFile("menu.txt", MenuScript);
    Kestrel::Testing::ZombieHunter hunter;
    ResultTapper tapper;
    const auto run = Kestrel::Testing::Play(options, [&](engine::Runtime& runtime) {
        // The hunter waits for a level scene so that its touches do not mix with the scripted menu
        // clicks. The tapper runs in all scenes, since it may still owe a release after the scene
        // has changed.
        if (runtime.Scenes().ActiveSceneIndex() >= 2) hunter(runtime);
        tapper(runtime);
    });
    ASSERT_EQ(run.status, 0);
    const nlohmann::json report = run.Report();
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_GT(hunter.Shots(), 0);
    // At least one, as a slow scene change can let the tapper tap again.
    EXPECT_GE(tapper.Taps(), 1) << "the result screen was reached";
    EXPECT_EQ(report["scene"], "menu") << "back in the menu";
    const nlohmann::json& menu = report["menu"];
    EXPECT_EQ(menu["panel"], "main");
    EXPECT_EQ(menu["chapter"], 0);
    EXPECT_EQ(menu["level"], 1);
    EXPECT_EQ(menu["gun"], 0);
    const nlohmann::json& progress = report["progress"];
    EXPECT_GT(progress["coins"].get<int>(), 0) << progress.dump();
    EXPECT_EQ(progress["unlocked_levels"][0], 2) << "level 2 unlocked";
    EXPECT_EQ(report["launch_count"], 1);

    // The next launch reads the same progress and opens on the store.
    const auto second = Kestrel::Testing::RunGame("--headless --seconds 11 --report --data-dir " + DataDir());
    ASSERT_EQ(second.status, 0) << second.output;
    const nlohmann::json again = second.Report();
    ASSERT_TRUE(again.is_object()) << second.output;
    EXPECT_EQ(again["launch_count"], 2);
    // Compares the whole progress object, so a launch that merely opens the menu must leave all of
    // it as it was.
    EXPECT_EQ(again["progress"], progress);
    EXPECT_EQ(again["menu"]["panel"], "store");
    EXPECT_EQ(again["menu"]["daily_reward"]["available"], 1);
}

TEST_F(MenuEndToEnd, ADailyRewardClaimedTodayComesBackTomorrowOnAMovedClock) {
    // Only answers the first-launch prompts and opens the store; the reward itself is claimed by
    // the next script.
    const std::string claim =
        "10.5 click AcceptPrivacyButton\n"
        "10.8 click ConsentAccept\n"
        "11.0 click StoreButton\n";
    // Launch 1 accepts; launch 2 opens on the store with the gift and claims day 1.
    auto first = Kestrel::Testing::RunGame("--headless --seconds 11.5 --report --input " +
                                           WriteFile("accept.txt", claim) + " --data-dir " + DataDir());
    ASSERT_EQ(first.status, 0) << first.output;
    // No consent clicks here, because the first launch saved its answers in the same data folder.
    // The last click at 11.5 leaves half a second before the run ends at 12.
    const std::string claimDay =
        "10.5 click DailyRewardButton\n"
        "11.0 click ClaimRewardButton\n"
        "11.5 click CollectRewardButton\n";
    auto second = Kestrel::Testing::RunGame("--headless --seconds 12 --report --input " +
                                            WriteFile("claim.txt", claimDay) + " --data-dir " + DataDir());
    ASSERT_EQ(second.status, 0) << second.output;
    const nlohmann::json claimed = second.Report();
    // No level has been played in this folder, so the balance is the day 1 reward alone.
    EXPECT_EQ(claimed["progress"]["coins"], 100);
    EXPECT_EQ(claimed["menu"]["daily_reward"]["available"], 0);
    EXPECT_EQ(claimed["menu"]["daily_reward"]["last_day"], 1);
    EXPECT_EQ(claimed["menu"]["daily_reward"]["window_open"], true);

    // A run an hour later offers nothing; one a day later offers day 2.
    setenv("KESTREL_CLOCK_OFFSET_HOURS", "1", 1);
    auto later = Kestrel::Testing::RunGame("--headless --seconds 11 --report --data-dir " + DataDir());
    setenv("KESTREL_CLOCK_OFFSET_HOURS", "24.5", 1);
    auto tomorrow = Kestrel::Testing::RunGame("--headless --seconds 11 --report --data-dir " + DataDir());
    // Cleared before the expectations so that tests run later in this process keep the real clock.
    unsetenv("KESTREL_CLOCK_OFFSET_HOURS");
    // The value is the number of the day on offer, with 0 for none.
    EXPECT_EQ(later.Report()["menu"]["daily_reward"]["available"], 0) << later.output;
    EXPECT_EQ(tomorrow.Report()["menu"]["daily_reward"]["available"], 2) << tomorrow.output;
}

}  // namespace
