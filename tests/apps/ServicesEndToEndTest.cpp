/*
 * Launches the game from its first scene and checks the services part of its report, once with the
 * default advert setup and once with a network that fills nothing. The setup is passed through the
 * KESTREL_ADVERTS environment variable, which must be set before Launch.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "tests/apps/GameRun.h"

namespace {

// Launches of the real game from the splash scene, long enough for the advert
// service to start and fill its first slots (the first app-open request comes
// 12 s after it is ready).
class ServicesEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    void TearDown() override {
        // Done here rather than in the test, so that a failed ASSERT cannot leave the setting
        // behind for later launches.
        unsetenv("KESTREL_ADVERTS");
        GameRunTest::TearDown();
    }

    // Runs 15 / 0.05 = 300 frames. Returns null when the report has no services, so callers must
    // check for an object before indexing.
    nlohmann::json Launch() {
        const auto run = Kestrel::Testing::RunGame("--headless --seconds 15 --frame-time 0.05 --report --data-dir " +
                                                   folder.string());
        EXPECT_EQ(run.status, 0) << run.Shown();
        const nlohmann::json report = run.Report();
        EXPECT_TRUE(report.is_object()) << run.output;
        return report.is_object() && report.contains("services") ? report["services"] : nlohmann::json();
    }
};

TEST_F(ServicesEndToEnd, TheSplashSceneStartsTheAdvertsAndAnalyticsForTheWholeRun) {
    const nlohmann::json services = Launch();
    ASSERT_TRUE(services.is_object());
    const nlohmann::json& adverts = services["adverts"];
    EXPECT_EQ(adverts["ready"], true);
    // Only the first of three slots is filled by the end of the run.
    for (const char* kind : {"interstitial", "rewarded", "app_open"}) {
        EXPECT_EQ(adverts[kind], nlohmann::json::parse(R"(["loaded","empty","empty"])")) << kind;
    }
    EXPECT_EQ(adverts["fallback"]["interstitial"], "loaded");
    EXPECT_EQ(adverts["loading_overlay"], false);
    EXPECT_EQ(services["analytics_ready"], true);
    EXPECT_EQ(services["remote_config"]["last_status"], "no_fetch_yet");
}

TEST_F(ServicesEndToEnd, AnAdvertNetworkSetToComeBackEmptyLeavesEverySlotEmpty) {
    // The last argument replaces any value already set.
    setenv("KESTREL_ADVERTS", "fill=0,delay=0.1", 1);
    const nlohmann::json services = Launch();
    ASSERT_TRUE(services.is_object());
    const nlohmann::json& adverts = services["adverts"];
    EXPECT_EQ(adverts["ready"], true);
    for (const char* kind : {"interstitial", "rewarded", "app_open"}) {
        EXPECT_EQ(adverts[kind], nlohmann::json::parse(R"(["empty","empty","empty"])")) << kind;
    }
    EXPECT_EQ(adverts["fallback"]["interstitial"], "empty");
}

}  // namespace
