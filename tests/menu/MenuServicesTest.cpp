/*
 * Runs the menu together with its advert, consent and analytics managers on local services whose
 * delays are short and known. The fixture installs the services while the runtime is being set up;
 * a test then stores the launch state, starts the managers and opens the menu, in that order. From
 * there it presses buttons and advances simulated time far enough for adverts to load, play and
 * pay. The results are read from the progress document, the menu texts and the services the
 * fixture keeps pointers to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MenuTestKit.h"
#include "engine/services/AdvertPanel.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/services/LocalConsentService.h"
#include "engine/services/LocalPermissions.h"
#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"

namespace Kestrel {
namespace {

using engine::PlayerPrefs;
namespace Keys = PreferenceKeys;

// The menu with the device services the splash scene starts: local advert
// networks with quick loads and one-second adverts, a consent form, analytics.
class MenuServicesTest : public Testing::MenuTest {
protected:
    static constexpr float Countdown = 1.0f;

    // Start() calls this for each new runtime before a scene is loaded, so the services are
    // rebuilt and the pointers below replaced after a restart too.
    void InstallServices() override {
        engine::LocalAdvertSettings adverts;
        adverts.loadDelay = 0.1f;
        adverts.countdown = Countdown;
        primary = std::make_shared<engine::LocalAdvertNetwork>(Runtime(), adverts, false);
        fallback = std::make_shared<engine::LocalAdvertNetwork>(Runtime(), adverts, true);
        engine::LocalConsentSettings consentSettings;
        consentSettings.loadDelay = 0.1f;
        consent = std::make_shared<engine::LocalConsentService>(Runtime(), consentSettings);
        recorder = std::make_shared<engine::AnalyticsRecorder>(Runtime(), engine::LocalAnalyticsSettings{});
        auto& services = Runtime().Module<engine::DeviceServices>();
        services.SetAdverts(primary);
        services.SetFallbackAdverts(fallback);
        services.SetConsent(consent);
        services.SetAnalytics(recorder);
        services.SetPermissions(std::make_shared<engine::LocalPermissions>(Runtime(), false));
    }

    // The managers as the splash scene keeps them, started and settled
    // (the first rewarded request comes 4 s after the advert service is ready).
    void StartManagers() {
        auto& ads = engine::GameObject::Create("AdsInAppManager").AddComponent<AdsInAppManager>();
        ads.Settings()._gameId = "test-game";
        engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }

    // Dereferences the instance unchecked, so StartManagers() has to come first.
    AdsInAppManager& Ads() { return *AdsInAppManager::Instance(); }

    std::shared_ptr<engine::LocalAdvertNetwork> primary;
    std::shared_ptr<engine::LocalAdvertNetwork> fallback;
    std::shared_ptr<engine::LocalConsentService> consent;
    std::shared_ptr<engine::AnalyticsRecorder> recorder;
};

TEST_F(MenuServicesTest, AcceptingPrivacyStartsTheBannerTheConfigurationFetchAndTheConsentForm) {
    SetLaunch(1, false);
    StartManagers();
    OpenPastStart();
    EXPECT_FALSE(Ads().bannerWanted) << "nothing starts behind the privacy gate";
    // 10 is the value the preference holds once the fetch is done, as the check after the button
    // press shows.
    EXPECT_NE(PlayerPrefs::GetInt(Keys::RemoteConfigFetched), 10);
    ASSERT_TRUE(Press("AcceptPrivacyButton"));
    EXPECT_TRUE(Ads().bannerWanted);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoteConfigFetched), 10) << "fetched once for this launch";
    // The form needs 0.1 s to load, so one second is ample for it to appear.
    RunFor(1.0f);
    EXPECT_EQ(consent->FormsShown(), 1);
    EXPECT_TRUE(AnalyticsManager::Instance()->IsReady());
}

TEST_F(MenuServicesTest, TheStoresRewardedAdvertPaysItsCoinsOnceThenRestsForSixSeconds) {
    SetLaunch(2, true);
    StartManagers();
    OpenPastStart();
    // Leaves room for the service to become ready, the 4 s wait before the first rewarded request
    // and the 0.1 s load.
    RunFor(14.0f);
    ASSERT_TRUE(Ads().IsAnyRewardedReady());
    Menu().OpenStore();
    ASSERT_TRUE(Shown("StoreCoinsButton"));
    ASSERT_TRUE(Press("StoreCoinsButton"));
    // The one-second countdown plus margins on both sides, 2.1 s in all, which is still well
    // inside the six-second rest that follows the payment.
    RunFor(0.6f + Countdown + 0.5f);
    EXPECT_EQ(Document().UserCurrentCoins, "250");
    EXPECT_EQ(Menu().CoinsTxt[0]->GetText(), "250");
    EXPECT_FALSE(Shown("StoreCoinsButton"));
    EXPECT_TRUE(Menu().RewardCooldown());
    // The panel may already be gone by now, in which case the pointer is null and there is nothing
    // to close.
    if (engine::AdvertPanel* panel = primary->ShowingPanel()) panel->Close();
    Menu().OnRewardEarned();  // a second payment for the same advert
    EXPECT_EQ(Document().UserCurrentCoins, "250") << "one advert pays once";

    RunFor(2.0f);
    Menu().OpenStore();
    EXPECT_FALSE(Shown("StoreCoinsButton")) << "still resting";
    // The payment fell before these waits of 2 s and 4 s began, so at least six seconds have
    // passed since then.
    RunFor(4.0f);
    EXPECT_FALSE(Menu().RewardCooldown());
    // The end of the rest does not by itself bring the button back: it also needs a loaded advert,
    // so the two states are compared with each other.
    EXPECT_EQ(Shown("StoreCoinsButton"), Ads().IsAnyRewardedReady());
    EXPECT_EQ(Ads().RewardsPaid(), 1);
}

TEST_F(MenuServicesTest, ADailyCoinRewardIsDoubledByWatchingAnAdvert) {
    SetLaunch(2, true);
    StartManagers();
    OpenPastStart();
    RunFor(14.0f);
    ASSERT_TRUE(Ads().IsAnyRewardedReady());
    ASSERT_TRUE(Press("DailyRewardButton"));
    ASSERT_TRUE(Press("ClaimRewardButton"));
    ASSERT_EQ(Document().UserCurrentCoins, "100");
    // Doubling adds the claimed amount a second time once the advert has paid: 100 + 100 = 200.
    ASSERT_TRUE(Press("DoubleRewardButton"));
    RunFor(0.6f + Countdown + 0.5f);
    EXPECT_EQ(Document().UserCurrentCoins, "200");
    EXPECT_EQ(Window().textReward->GetText(), "200 Coins");
    if (engine::AdvertPanel* panel = primary->ShowingPanel()) panel->Close();
    RunFor(0.5f);
    ASSERT_TRUE(Press("CollectRewardButton"));
    bool logged = false;
    // One event with "daily" anywhere in its name is enough; the exact name and the number of
    // events are left open.
    for (const auto& event : recorder->Events()) logged = logged || event.name.find("daily") != std::string::npos;
    EXPECT_TRUE(logged) << "the claim is reported";
}

}  // namespace
}  // namespace Kestrel
