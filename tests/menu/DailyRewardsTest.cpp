/*
 * Runs the daily reward window against a clock the tests control, and checks which day is on
 * offer, what a claim pays and how the state is shown. Earlier claims are written to the stored
 * preferences before the menu is opened, since the offer is worked out from them. Claims are then
 * made by pressing the window's buttons, or by direct calls where a repeated or unavailable claim
 * is tried. The last test covers the text form in which claim times are stored.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "MenuTestKit.h"
#include "engine/app/RunReport.h"
#include "engine/log/Log.h"
#include "menu/DateTimeText.h"

namespace Kestrel {
namespace {

using engine::PlayerPrefs;
using std::chrono::hours;
namespace Keys = PreferenceKeys;

class DailyRewardsTest : public Testing::MenuTest {
protected:
    // A claim of day `day` made `ago` before the test's clock.
    static void StoreClaim(int day, std::chrono::microseconds ago, WallClock::TimePoint now) {
        // A negative span puts the claim after the test's clock, which is how a clock that was set
        // back is imitated.
        PlayerPrefs::SetString(Keys::DailyLastClaimTime, DateTimeText::Format(now - ago));
        PlayerPrefs::SetInt(Keys::DailyLastClaimDay, day);
    }

    // Anything stored for the test must be in place before this call, because the menu is opened
    // here.
    void OpenWindow() {
        SetLaunch(1, true);
        OpenPastStart();
        Menu().ShowDailyReward();
        Runtime().Frame(1.0f / 60.0f);
    }

    // Days count from 1 and tiles from 0, so the day must lie between 1 and the number of tiles.
    DailyRewardState TileState(int day) { return Window().Tiles()[day - 1]->state; }
    std::string Countdown() { return Window().textTimeDue->GetText(); }
};

// An available day of 0 means nothing is on offer, and a last day of 0 means that no tile counts
// as claimed.
struct ElapsedCase {
    const char* why;
    int lastDay;
    std::string storedTime;  // empty: stored `hoursAgo` before the clock
    int hoursAgo;
    int available;
    int lastAfter;
};

// From 24 h up to but not including 48 h the next day is offered; from 48 h on, day 1 again. Day 7
// at 30 h would lead to day 8, so it wraps to day 1 with the last day cleared. A stored 99 is
// first brought down to 7 and then wraps the same way.
TEST_F(DailyRewardsTest, TheDayOnOfferFollowsTheTimeSinceTheLastClaim) {
    const ElapsedCase cases[] = {
        {"23 h: nothing yet", 2, "", 23, 0, 2},
        {"24 h: the next day", 2, "", 24, 3, 2},
        {"47 h: still the next day", 2, "", 47, 3, 2},
        {"48 h: the cycle starts again", 2, "", 48, 1, 0},
        {"the day after the last day wraps to day 1", 7, "", 30, 1, 0},
        {"a clock set back 30 h offers nothing", 2, "", -30, 0, 2},
        {"a claim time that does not read counts as no claim", 2, "yesterday", 0, 1, 2},
        {"a stored day past the list is brought back to the last day", 99, "", 30, 1, 0},
        {"a stored day below the list is no day", -5, "", 30, 1, 0},
    };
    for (const ElapsedCase& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        StoreClaim(c.lastDay, hours{c.hoursAgo}, clock);
        // This replaces the time StoreClaim has just written, while the stored day is kept.
        if (!c.storedTime.empty()) PlayerPrefs::SetString(Keys::DailyLastClaimTime, c.storedTime);
        OpenWindow();
        EXPECT_EQ(Rewards().AvailableReward(), c.available);
        EXPECT_EQ(Rewards().LastReward(), c.lastAfter);
        EXPECT_EQ(Shown("ClaimRewardButton"), c.available > 0);
        EXPECT_EQ(Shown("CloseRewardsButton"), c.available == 0);
        for (int day = 1; day <= 7; ++day) {
            // Availability is tested first because the day on offer may also lie within the
            // claimed range: with the unreadable time, day 1 is offered while the last day is
            // still 2.
            const DailyRewardState expected = day == c.available ? DailyRewardState::UNCLAIMED_AVAILABLE
                                              : day > c.lastAfter ? DailyRewardState::UNCLAIMED_UNAVAILABLE
                                                                  : DailyRewardState::CLAIMED;
            EXPECT_EQ(TileState(day), expected) << "day " << day;
        }
    }
}

TEST_F(DailyRewardsTest, AClaimPaysOnceAndCountsDownToTheNextDay) {
    OpenWindow();
    ASSERT_EQ(Rewards().AvailableReward(), 1);
    EXPECT_EQ(Countdown(), DailyRewardsLayout::ReadyText);
    ASSERT_TRUE(Press("ClaimRewardButton"));
    EXPECT_EQ(Document().UserCurrentCoins, "100");
    EXPECT_EQ(Menu().CoinsTxt[0]->GetText(), "100") << "the menu shows the new balance";
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DailyLastClaimDay), 1);
    const auto stored = DateTimeText::Parse(PlayerPrefs::GetString(Keys::DailyLastClaimTime));
    ASSERT_TRUE(stored);
    // The window's clock runs on from the device time read at start.
    EXPECT_GE(*stored, clock);
    EXPECT_LT(*stored, clock + std::chrono::seconds{3});
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_EQ(Window().textReward->GetText(), "100 Coins");
    EXPECT_EQ(Rewards().AvailableReward(), 0);
    EXPECT_EQ(TileState(1), DailyRewardState::CLAIMED);

    ASSERT_TRUE(Press("CollectRewardButton"));
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_TRUE(Window().IsOpen()) << "the window stays open";
    RunFor(1.0f);
    EXPECT_EQ(Countdown(), "NEXT REWARD IN 23:59:58");

    engine::LogCapture log;
    // The button is bypassed to show that ClaimPrize itself refuses when nothing is on offer: it
    // logs an error, closes the window and pays nothing.
    Rewards().ClaimPrize();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no daily reward to claim"), 1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(Document().UserCurrentCoins, "100") << "nothing is paid twice";

    // A day later (the device resumes with its clock moved on).
    clock += hours{25};
    // Moving the clock is not enough while the menu runs, since it keeps its own time from the
    // reading at start. The pause and resume make it take the new time, 25 h on, which falls in
    // the range for day 2.
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    Runtime().Frame(1.0f / 60.0f);
    EXPECT_EQ(Rewards().AvailableReward(), 2);
    EXPECT_TRUE(Window().ReadyToClaim());
    Menu().ShowDailyReward();
    ASSERT_TRUE(Press("ClaimRewardButton"));
    // The balance was 100 and day 2 pays 200.
    EXPECT_EQ(Document().UserCurrentCoins, "300");
}

TEST_F(DailyRewardsTest, ACoinRewardCanBeDoubledOnceAndAGemRewardNotAtAll) {
    OpenWindow();
    ASSERT_TRUE(Press("ClaimRewardButton"));
    EXPECT_TRUE(Shown("DoubleRewardButton"));
    // The call stands for a finished advert, so no advert has to be shown. The second call below
    // must change nothing but the log.
    Window().OnRewardEarned();
    EXPECT_EQ(Document().UserCurrentCoins, "200") << "100 and 100 more";
    EXPECT_EQ(Window().textReward->GetText(), "200 Coins");
    EXPECT_FALSE(Shown("DoubleRewardButton"));
    engine::LogCapture log;
    Window().OnRewardEarned();
    EXPECT_EQ(Document().UserCurrentCoins, "200") << "one advert doubles once";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no reward left to double"), 1);
    ASSERT_TRUE(Press("CollectRewardButton"));

    // Day 3 is a gem reward.
    Fresh();
    // Day 2 claimed 25 h ago puts day 3 on offer.
    StoreClaim(2, hours{25}, clock);
    OpenWindow();
    ASSERT_TRUE(Press("ClaimRewardButton"));
    EXPECT_EQ(Document().UserCurrentGems, "5");
    EXPECT_EQ(Window().textReward->GetText(), "5 Gems");
    EXPECT_FALSE(Shown("DoubleRewardButton"));
}

TEST_F(DailyRewardsTest, TheReportShowsTheDailyRewardState) {
    StoreClaim(3, hours{2}, clock);
    OpenWindow();
    const nlohmann::ordered_json report = Runtime().Module<engine::RunReport>().Collect();
    const auto& daily = report["menu"]["daily_reward"];
    EXPECT_EQ(daily["available"], 0);
    EXPECT_EQ(daily["last_day"], 3);
    // 22 h, less the seconds the menu has run since the device time was read.
    EXPECT_NEAR(daily["next_in_seconds"].get<double>(), 22 * 3600 - 2, 2);
    EXPECT_EQ(daily["window_open"], true);
    EXPECT_EQ(report["menu"]["panel"], "main");
}

// The list is emptied after the menu has opened, so CheckRewards has to work the offer out again.
// The warning is expected once in all, although ClaimPrize is called after it.
TEST_F(DailyRewardsTest, AnEmptyRewardListOffersNothingToClaim) {
    SetLaunch(1, true);
    OpenPastStart();
    Rewards().rewards.clear();
    engine::LogCapture log;
    Rewards().CheckRewards();
    EXPECT_EQ(Rewards().AvailableReward(), 0) << "day 1 of no list would be read past its end";
    Rewards().ClaimPrize();
    EXPECT_EQ(Document().UserCurrentCoins, "0");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "list is empty"), 1);
}

TEST(DateTimeTextTest, AStoredTimeReadsBackExactlyAndAnythingElseIsRefused) {
    using namespace std::chrono;
    // The odd microsecond at the end would be lost if the text kept only milliseconds.
    const WallClock::TimePoint when = sys_days{year{2026} / 12 / 30} + hours{23} + minutes{59} + seconds{58} +
                                      microseconds{250001};
    EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(when)), when);
    EXPECT_EQ(DateTimeText::Parse("2026-12-30T23:59:58.250001Z"), when);
    // Two hours ahead of UTC, 01:59:58 on the 31st is 23:59:58 on the 30th, so the offset must
    // carry back over midnight.
    EXPECT_EQ(DateTimeText::Parse("2026-12-31T01:59:58.250001+02:00"), when);
    EXPECT_EQ(DateTimeText::Parse("2026-12-30T23:59:58Z"), when - microseconds{250001});
    // Besides plain nonsense, these include a day February does not have, hour 24, a missing zone,
    // text after the zone, seven fraction digits and an offset with a one-digit hour.
    for (const char* bad : {"", "yesterday", "2026-12-30", "2026-02-30T10:00:00Z", "2026-12-30T24:00:00Z",
                            "2026-12-30T10:00:00", "2026-12-30T10:00:00Z trailing", "2026-12-30T10:00:00.1234567Z",
                            "2026-12-30T10:00:00+2:00"}) {
        EXPECT_FALSE(DateTimeText::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Kestrel
