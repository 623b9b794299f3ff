/*
 * Exercises the advert manager against a primary and a fallback advert service, with time moved on
 * by Run. Adverts sit in numbered slots per kind, and the tests follow a slot from load through
 * show and close to its refill. Along the way they check who is paid a reward, when the loading
 * picture goes, and how banners and app-open adverts make way for each other. Settings such as
 * fill or countdown act on later requests, so whether a test changes them before or after
 * ReadyManager decides which loads they touch.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <fmt/format.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/services/AdvertPanel.h"
#include "tests/services/ServicesTestSupport.h"

namespace Kestrel {
namespace {

using Kind = AdsInAppManager::SlotKind;
using Testing::ServicesTest;

// Adds two shortcuts to the shared services fixture, which supplies the manager, the services and
// the clock.
class AdvertSlotsTest : public ServicesTest {
protected:
    bool Loaded(Kind kind, int slot) const { return manager->GetSlot(kind, slot).CanShow(); }

    // Shows what the manager puts up (after its 0.5 s under the loading picture).
    engine::AdvertPanel* ShowInterstitialAndWait() {
        manager->ShowInterstitial();
        Run(0.6f);
        // Gives null when nothing is on the screen, so callers check the panel before using it.
        return primary->ShowingPanel();
    }
};

TEST_F(AdvertSlotsTest, StartsTheServiceAndLoadsSlotOneOfEachKind) {
    ReadyManager();
    EXPECT_TRUE(manager->adsReady);
    EXPECT_TRUE(manager->canShowAppOpen);
    for (Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen}) {
        EXPECT_TRUE(Loaded(kind, 1));
        // Slot 2 is asked only after slot 1 has failed, so a good start leaves it empty.
        EXPECT_FALSE(Loaded(kind, 2));
    }
    EXPECT_TRUE(manager->IsInterstitialReady());
    EXPECT_TRUE(manager->IsRewardedReady());
}

TEST_F(AdvertSlotsTest, ASecondManagerDestroysItself) {
    ReadyManager();
    AdsInAppManager& copy = engine::GameObject::Create("Copy").AddComponent<AdsInAppManager>();
    // The copy is followed through a handle, which turns false once the component is destroyed;
    // the plain reference could not be used to ask that.
    engine::Handle<AdsInAppManager> handle(&copy);
    Run(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(AdsInAppManager::Instance(), manager);
}

// The cascade: a failed load of slot n asks slot n + 1, and slot 3 asks nobody.
TEST_F(AdvertSlotsTest, AFailedLoadCascadesThroughTheSlotsAndStopsAtThree) {
    primary->Settings().fill = 0.0f;
    ReadyManager(false);
    // With a fill of zero the loads made at the start fail as well. Counting from here leaves only
    // those caused by the request below.
    const int loadsBefore = primary->GetCounts().loads;
    manager->CheckAndRequest(Kind::Interstitial, 1);
    Run(1.0f);
    // Slots 1, 2 and 3 were each asked once, and nothing more.
    EXPECT_EQ(primary->GetCounts().loads - loadsBefore, 3);
    // A loading flag left set would block later requests, since a slot with a load in flight is
    // not asked again.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(manager->GetSlot(Kind::Interstitial, slot).loading);

    // Once adverts are there again, the next request starts at slot 1.
    primary->Settings().fill = 1.0f;
    manager->CheckAndRequest(Kind::Interstitial, 1);
    Run(0.5f);
    EXPECT_TRUE(Loaded(Kind::Interstitial, 1));
    EXPECT_FALSE(Loaded(Kind::Interstitial, 2));
}

TEST_F(AdvertSlotsTest, TheRefillAfterAUseStartsAtSlotOne) {
    ReadyManager(false);
    // Fill slot 2 by hand too, then use the interstitial of slot 1.
    manager->Load(Kind::Interstitial, 2);
    Run(0.5f);
    ASSERT_TRUE(Loaded(Kind::Interstitial, 2));
    engine::AdvertPanel* panel = ShowInterstitialAndWait();
    ASSERT_NE(panel, nullptr);
    // The slot counts as empty while its advert is on the screen; the refill comes after the
    // close.
    EXPECT_FALSE(Loaded(Kind::Interstitial, 1));
    panel->Close();
    Run(0.5f);
    EXPECT_TRUE(Loaded(Kind::Interstitial, 1));
    EXPECT_TRUE(Loaded(Kind::Interstitial, 2));

    // Slot 2 used while slot 1 holds an advert: the refill finds slot 1 full and asks nothing.
    const int loads = primary->GetCounts().loads;
    // Shows slot 2 directly, because ShowInterstitial took slot 1 above while both were loaded.
    manager->GetSlot(Kind::Interstitial, 2).advert->Show();
    Run(0.1f);
    primary->ShowingPanel()->Close();
    Run(0.5f);
    EXPECT_TRUE(Loaded(Kind::Interstitial, 1));
    EXPECT_FALSE(Loaded(Kind::Interstitial, 2));
    // An unchanged count proves that no request went out at all. Slot 2 therefore stays empty, as
    // nothing asks it while slot 1 is full.
    EXPECT_EQ(primary->GetCounts().loads, loads);
}

TEST_F(AdvertSlotsTest, TheFallbackNetworkShowsItsInterstitialWhenThePrimaryHasNone) {
    // Only the primary runs dry here; the fallback keeps its own settings and can load its adverts
    // during the start.
    primary->Settings().fill = 0.0f;
    ReadyManager(true);
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_TRUE(manager->fallbackInterstitialLoaded);
    EXPECT_TRUE(manager->IsAnyRewardedReady()) << "the fallback rewarded placement counts";
    manager->ShowInterstitial();  // primary: nothing to show, a request instead
    Run(0.6f);
    EXPECT_EQ(primary->ShowingPanel(), nullptr);
    manager->ShowFallbackInterstitial();
    Run(0.6f);
    engine::AdvertPanel* panel = fallback->ShowingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(manager->showLoadingOverlay) << "the show start takes the loading picture off";
    panel->Close();
    Run(0.1f);
    // Between the close and the arrival of the next advert the flag is false. The check after 0.1
    // s falls into that gap, the one after a further 0.5 s beyond it.
    EXPECT_FALSE(manager->fallbackInterstitialLoaded);
    Run(0.5f);
    EXPECT_TRUE(manager->fallbackInterstitialLoaded) << "a completed show loads the next at once";
}

TEST_F(AdvertSlotsTest, APrimaryBannerThatFailsHandsOverToTheFallbackBanner) {
    ReadyManager(true);
    // Switched off only after the start, so the banner request is the first one to meet an empty
    // service.
    primary->Settings().fill = 0.0f;
    manager->ShowBanner();
    Run(0.5f);
    // The primary failed; the fallback banner was loaded at its start and now shows.
    EXPECT_FALSE(manager->bannerLoaded);
    ASSERT_NE(fallback->Banner(), nullptr);
    EXPECT_TRUE(fallback->Banner()->IsVisible());

    manager->HideBanner();
    EXPECT_FALSE(fallback->Banner()->IsVisible()) << "hiding the banner hides the one standing in for it";
}

TEST_F(AdvertSlotsTest, AShownBannerIsAStripAtTheTopThatCanBeHidden) {
    ReadyManager(false);
    manager->ShowBanner();
    Run(0.5f);
    ASSERT_TRUE(manager->bannerLoaded);
    ASSERT_TRUE(manager->GetBannerView());
    EXPECT_TRUE(manager->GetBannerView()->IsShowing());
    manager->HideBanner();
    // Hiding keeps the view: it can still be asked after HideBanner and only reports that it is
    // not showing.
    EXPECT_FALSE(manager->GetBannerView()->IsShowing());
}

// --- Rewards ---

TEST_F(AdvertSlotsTest, ARewardedAdvertPaysOnceToItsListenerWhenItsCountdownEnds) {
    ReadyManager(false);
    Testing::CountingListener& listener = MakeListener();
    manager->ShowRewarded(&listener);
    EXPECT_TRUE(manager->showLoadingOverlay);
    Run(0.6f);
    engine::AdvertPanel* panel = primary->ShowingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsRewarded());
    EXPECT_EQ(listener.rewards, 0) << "nothing before the countdown ends";
    // The panel came up about 0.5 s after the request, so this run passes the end of its countdown
    // and the reward is due within it.
    Run(Countdown + 0.5f);
    EXPECT_EQ(listener.rewards, 1);
    // A rewarded panel stays up after paying. Waiting out another countdown and then closing
    // covers both later moments at which a second payment could slip in.
    Run(Countdown);
    panel->Close();
    Run(0.5f);
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(manager->RewardsPaid(), 1);
    EXPECT_FALSE(manager->showLoadingOverlay);
}

TEST_F(AdvertSlotsTest, ARewardedAdvertLongerThanTheRefillDelayStillPays) {
    // The show schedules a slot-1 refill 3 s later, while this advert still runs.
    primary->Settings().countdown = 5.0f;
    ReadyManager(false);
    Testing::CountingListener& listener = MakeListener();
    manager->ShowRewarded(&listener);
    Run(0.6f);
    engine::AdvertPanel* panel = primary->ShowingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(manager->GetSlot(Kind::Rewarded, 1).showing);
    // About 6.1 s after the request in all. The show began near 0.5 s, so the refill fell due near
    // 3.5 s and the countdown ended near 5.5 s; both lie behind the checks that follow.
    Run(5.5f);
    ASSERT_EQ(primary->ShowingPanel(), panel) << "the refill left the advert on the screen";
    EXPECT_EQ(listener.rewards, 1);
    panel->Close();
    Run(0.5f);
    // The showing flag holds for as long as the advert is up and is cleared by the close, after
    // which the slot can be filled again.
    EXPECT_FALSE(manager->GetSlot(Kind::Rewarded, 1).showing);
    EXPECT_TRUE(manager->IsRewardedReady()) << "refilled after the close";
}

TEST_F(AdvertSlotsTest, ARewardedAdvertClosedEarlyPaysNothing) {
    ReadyManager(false);
    Testing::CountingListener& listener = MakeListener();
    manager->ShowRewarded(&listener);
    Run(0.6f);
    ASSERT_NE(primary->ShowingPanel(), nullptr);
    primary->ShowingPanel()->Close();
    // Waits past the moment the countdown would have ended, so a payment that was merely late
    // would show up too.
    Run(Countdown + 0.5f);
    EXPECT_EQ(listener.rewards, 0);
    EXPECT_FALSE(manager->showLoadingOverlay);
}

TEST_F(AdvertSlotsTest, ARewardWhoseListenerIsGoneIsDroppedWithALogLine) {
    ReadyManager(false);
    Testing::CountingListener& listener = MakeListener();
    // The reference is dead once the object is destroyed, so the test keeps a handle to confirm
    // that it went.
    engine::Handle<Testing::CountingListener> handle(&listener);
    manager->ShowRewarded(&listener);
    Run(0.6f);
    ASSERT_NE(primary->ShowingPanel(), nullptr);
    engine::Destroy(listener.GetGameObject());  // its scene went while the advert ran
    // Capturing begins after the destruction, so the one warning counted comes from the attempt to
    // pay.
    engine::LogCapture log;
    Run(Countdown + 0.5f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(manager->RewardsPaid(), 0);
    EXPECT_EQ(manager->RewardsDropped(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dropped"), 1);
}

TEST_F(AdvertSlotsTest, ARewardForAComponentThatTakesNoRewardsIsDropped) {
    ReadyManager(false);
    // A banner component can be passed as the target but does not take rewards. The mismatch is
    // found when the reward falls due, and the reward is counted as dropped.
    auto& stranger = engine::GameObject::Create("Stranger").AddComponent<engine::AdvertBanner>();
    manager->ShowRewarded(&stranger);
    Run(0.6f + Countdown + 0.5f);
    EXPECT_EQ(manager->RewardsDropped(), 1);

    manager->ShowRewarded(nullptr);  // never set: nothing to pay either
    Run(5.0f);
    EXPECT_EQ(manager->RewardsPaid(), 0);
}

TEST_F(AdvertSlotsTest, TheRewardGoesToTheLaterOfTwoQuickRequests) {
    ReadyManager(false);
    // Fills a second slot so that each of the two requests has an advert of its own to show.
    manager->Load(Kind::Rewarded, 2);
    Run(0.5f);
    Testing::CountingListener& first = MakeListener("First");
    Testing::CountingListener& second = MakeListener("Second");
    manager->ShowRewarded(&first);
    // Shorter than the 0.5 s before a show, so the second request arrives while the first is still
    // waiting.
    Run(0.1f);
    // The cast selects the form that takes the interface by reference; the call above passes a
    // pointer.
    manager->ShowRewarded(static_cast<IRewardListener&>(second));
    Run(0.6f + Countdown + 0.5f);
    EXPECT_EQ(first.rewards, 0);
    // Both adverts run and both pay the second listener. The target is looked up after the
    // requests, not fixed with each one, so the later request replaces the earlier target for
    // both.
    EXPECT_EQ(second.rewards, 2);
}

TEST_F(AdvertSlotsTest, ShowRewardedWithNothingReadyShowsNothingAndAsksSlotOne) {
    primary->Settings().fill = 0.0f;
    ReadyManager(false);
    Testing::CountingListener& listener = MakeListener();
    const int loads = primary->GetCounts().loads;
    manager->ShowRewarded(&listener);
    // Short enough that the load of slot 1 has not come back yet, so its flag can still be seen.
    Run(0.05f);
    EXPECT_TRUE(manager->GetSlot(Kind::Rewarded, 1).loading);
    EXPECT_FALSE(manager->showLoadingOverlay);
    manager->ShowRewarded(&listener);  // a load in flight: no second one
    Run(1.0f);
    // Three loads are one cascade through slots 1, 2 and 3. A second cascade from the repeated
    // request would have raised the count further.
    EXPECT_EQ(primary->GetCounts().loads - loads, 3);
    EXPECT_EQ(primary->ShowingPanel(), nullptr);
    EXPECT_EQ(listener.rewards, 0);
}

// --- The loading picture ---

TEST_F(AdvertSlotsTest, TheLoadingPictureGoesWhenNoAdvertEndsUpShown) {
    struct Case {
        const char* why;
        bool failShow;
    };
    // Row 1: the advert went between the request and the show (nothing to show).
    // Row 2: the show itself failed.
    for (const Case& c : {Case{"nothing left to show", false}, Case{"the show failed", true}}) {
        SCOPED_TRACE(c.why);
        // Each row begins from a restarted app, so a picture or a closed advert from the row
        // before does not count.
        Restart();
        ReadyManager(false);
        manager->Settings().LoadingAd = engine::Texture::Solid("Loading", 16, 9, engine::Color::Black());
        // The picture was set after the manager had started, so the overlay has to be fitted to it
        // by hand.
        manager->FitLoadingOverlay();
        manager->ShowInterstitial();
        EXPECT_TRUE(manager->showLoadingOverlay);
        // The request has already been accepted and the picture is up. Either change below lands
        // within the 0.5 s wait, so the show finds its advert gone or fails when it starts.
        if (c.failShow) {
            primary->Settings().showFailure = 1.0f;
        } else {
            manager->GetSlot(Kind::Interstitial, 1).advert->Destroy();
        }
        Run(0.7f);
        EXPECT_EQ(primary->ShowingPanel(), nullptr);
        EXPECT_FALSE(manager->showLoadingOverlay);
        // App-open adverts are held back for a second after an advert ends, so this wait has to be
        // longer than that.
        Run(1.5f);
        EXPECT_TRUE(manager->canShowAppOpen) << "app-open adverts come back as after a close";
    }
}

// Row 2 worked through: a square picture on 1280 by 720 takes the full width, so its height is
// 1280 / 1 = 1280 and y is (720 - 1280) / 2 = -280. Row 3: a picture twice as wide as high takes
// the full height of 720, so its width is 1440 and x is (720 - 1440) / 2 = -360.
TEST_F(AdvertSlotsTest, TheLoadingPictureCoversTheScreenCentred) {
    struct Case {
        float aspect, width, height;
        engine::Rect expected;
    };
    // Wider screen than picture: full width, cut top and bottom; narrower: full height, cut at the sides.
    const Case cases[] = {
        {16.0f / 9.0f, 1280.0f, 720.0f, {0.0f, 0.0f, 1280.0f, 720.0f}},
        {1.0f, 1280.0f, 720.0f, {0.0f, -280.0f, 1280.0f, 1280.0f}},
        {2.0f, 720.0f, 720.0f, {-360.0f, 0.0f, 1440.0f, 720.0f}},
    };
    for (const Case& c : cases) {
        const engine::Rect rect = AdsInAppManager::CoverRect(c.aspect, c.width, c.height);
        EXPECT_FLOAT_EQ(rect.x, c.expected.x);
        EXPECT_FLOAT_EQ(rect.y, c.expected.y);
        EXPECT_FLOAT_EQ(rect.width, c.expected.width);
        EXPECT_FLOAT_EQ(rect.height, c.expected.height);
    }
}

// --- App-open adverts and pacing ---

TEST_F(AdvertSlotsTest, AnAppOpenAdvertShowsOnResumeAndNotWithinASecondOfAClose) {
    ReadyManager(false);
    // Resuming within 1 s of closing an interstitial shows nothing.
    engine::AdvertPanel* panel = ShowInterstitialAndWait();
    ASSERT_NE(panel, nullptr);
    panel->Close();
    Run(0.5f);
    // A pause followed by its end is what the manager sees when the user leaves and returns. This
    // return comes 0.5 s after the close, inside the one-second limit.
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    EXPECT_FALSE(manager->GetSlot(Kind::AppOpen, 1).showing);

    // Brings the time since the close to 1.2 s, past the limit, so the same return now shows the
    // advert.
    Run(0.7f);
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    EXPECT_TRUE(manager->GetSlot(Kind::AppOpen, 1).showing);
    // The permission is withdrawn while the advert is up, so a second one cannot open over it.
    EXPECT_FALSE(manager->canShowAppOpen);
}

TEST_F(AdvertSlotsTest, AnAppOpenAdvertOlderThanFourHoursIsNotShown) {
    ReadyManager(false);
    // The advert was loaded at about the present time, so a clock one minute beyond four hours
    // makes it just too old. The lambda holds the time by value and the clock stands still from
    // then on.
    const auto later = std::chrono::system_clock::now() + std::chrono::hours(4) + std::chrono::minutes(1);
    manager->SetClock([later] { return later; });
    EXPECT_FALSE(manager->IsAppOpenValid(1));
    const int loads = primary->GetCounts().loads;
    runtime->SendApplicationPause(false);
    EXPECT_FALSE(manager->GetSlot(Kind::AppOpen, 1).showing);
    Run(1.9f);
    EXPECT_EQ(primary->GetCounts().loads, loads) << "the reload waits 2 s";
    // Together with the 1.9 s above this makes 2.4 s, past the two-second wait. Exactly one load
    // follows, as slot 1 succeeds and no cascade begins.
    Run(0.5f);
    EXPECT_EQ(primary->GetCounts().loads, loads + 1);
}

TEST_F(AdvertSlotsTest, TheBannerComesBackAfterAnAppOpenAdvertOnlyWhereItWasShowing) {
    for (const bool wasShowing : {true, false}) {
        SCOPED_TRACE(wasShowing ? "banner showing before" : "no banner before");
        Restart();
        ReadyManager(false);
        if (wasShowing) {
            manager->ShowBanner();
            Run(0.5f);
            ASSERT_TRUE(manager->GetBannerView()->IsShowing());
        }
        runtime->SendApplicationPause(false);
        ASSERT_TRUE(manager->GetSlot(Kind::AppOpen, 1).showing);
        // The wish for a banner is taken back while the app-open advert covers the screen, and the
        // close restores it only if it was there before.
        EXPECT_FALSE(manager->bannerWanted);
        primary->ShowingPanel()->Close();
        Run(0.5f);
        EXPECT_EQ(manager->bannerWanted, wasShowing);
        // In the row without a banner there may be no view at all, so the handle is tested before
        // it is followed.
        const bool showing = manager->GetBannerView() && manager->GetBannerView()->IsShowing();
        EXPECT_EQ(showing, wasShowing);
    }
}

TEST_F(AdvertSlotsTest, AnAppOpenAdvertOnTheScreenIsNeverReloadedUnderTheViewer) {
    ReadyManager(false);
    runtime->SendApplicationPause(false);
    ASSERT_TRUE(manager->GetSlot(Kind::AppOpen, 1).showing);
    engine::AdvertPanel* panel = primary->ShowingPanel();
    ASSERT_NE(panel, nullptr);
    const int loads = primary->GetCounts().loads;
    manager->CheckAndRequest(Kind::AppOpen, 1);  // what a cascade or a retry would do
    Run(0.5f);
    // The showing flag turns the request away: loading into this slot would replace the advert
    // being watched.
    EXPECT_EQ(primary->GetCounts().loads, loads);
    ASSERT_EQ(primary->ShowingPanel(), panel) << "the advert is still up";
    panel->Close();
    Run(0.5f);
    EXPECT_FALSE(manager->GetSlot(Kind::AppOpen, 1).showing);
    EXPECT_TRUE(manager->IsAppOpenValid(1)) << "refilled once it closed";
}

TEST_F(AdvertSlotsTest, AnInterstitialClosesByItselfWhenItsCountdownEnds) {
    ReadyManager(false);
    ASSERT_NE(ShowInterstitialAndWait(), nullptr);
    // Interstitials end with their countdown, unlike rewarded adverts, which stay until closed.
    Run(Countdown + 0.2f);
    EXPECT_EQ(primary->ShowingPanel(), nullptr);
    EXPECT_FALSE(manager->GetSlot(Kind::Interstitial, 1).showing);
    Run(0.5f);
    EXPECT_TRUE(manager->IsInterstitialReady()) << "closed like a press of its button: refilled";
}

TEST_F(AdvertSlotsTest, AnAdvertPressedByNameClosesLikeAFinger) {
    ReadyManager(false);
    engine::AdvertPanel* panel = ShowInterstitialAndWait();
    ASSERT_NE(panel, nullptr);
    // Script times are absolute, so they are built from the present unscaled time. The script is
    // also played on the unscaled clock; on another one the presses could come at the wrong
    // moment.
    const double now = runtime->GetClock().unscaledTime;
    engine::ScriptedInputResult parsed = engine::ParseScriptedInput(
        fmt::format("{:.3f} click AdvertBody\n{:.3f} click AdvertClose\n", now + 0.05, now + 0.2), "test");
    // The parse error is printed if the text is rejected, and the script is moved out only after
    // this check.
    ASSERT_TRUE(parsed) << parsed.error;
    runtime->Module<engine::InputSystem>().PlayScript(std::move(parsed.script), engine::ScriptClock::Unscaled);
    Run(0.5f);
    EXPECT_EQ(primary->ShowingPanel(), nullptr);
    // Two presses but one counted click: the press on the body counts and opens an address, while
    // the one on the close button only closes.
    EXPECT_EQ(primary->GetCounts().clicks, 1);
    EXPECT_FALSE(runtime->App().openedUrls.empty());
}

}  // namespace
}  // namespace Kestrel
