/*
 * Checks the analytics reporter against a recorder that keeps what it accepts, together with the
 * notification permission, the messaging token and the start of the online services. An event
 * passes two gates: the reporter must be ready, and the recorder must have the user's consent and
 * find the event well formed. Restart plays a new launch of the app on the same stored data, which
 * is how the tests tell what is kept from what is done again. After a restart a new reporter has
 * to be made before it is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalMessaging.h"
#include "progress/PreferenceKeys.h"
#include "services/ServiceTexts.h"
#include "services/ServicesInitializer.h"
#include "tests/services/ServicesTestSupport.h"

namespace Kestrel {
namespace {

using engine::AnalyticsParameter;
using engine::DependencyStatus;
using engine::RecordedEvent;

// Reduces the events to their names in the order recorded, so that one comparison checks content,
// count and order.
std::vector<std::string> Names(const std::vector<RecordedEvent>& events) {
    std::vector<std::string> names;
    for (const RecordedEvent& event : events) names.push_back(event.name);
    return names;
}

class AnalyticsTest : public Testing::ServicesTest {
protected:
    // The reporter started and ready, with the user's consent given.
    AnalyticsManager& Ready(bool grant = true) {
        AnalyticsManager& made = MakeAnalytics();
        // The reporter becomes ready only after its dependency check has come back. Consent is
        // granted after this wait, because a reporter that is not ready ignores it.
        Run(0.3f);
        if (grant) made.GrantAnalyticsConsent();
        return made;
    }
};

TEST_F(AnalyticsTest, EventsAreRecordedWithTheirParametersAsSent) {
    AnalyticsManager& reporter = Ready();
    ASSERT_TRUE(reporter.IsReady());
    reporter.LogProgressEvent("level_complete", "5");
    // Both values are left out, so the event goes out with the default text in their place instead
    // of being skipped.
    reporter.LogProgressEvent(std::nullopt, std::nullopt);
    reporter.LogDailyRewardEvent("3", "coins_200");
    LogAnalyticsEvent("store_buy", {{"gun", "rifle"}, {"price", "1500"}});

    const std::vector<RecordedEvent> events = recorder->Events();
    ASSERT_EQ(events.size(), 4u);
    const std::vector<AnalyticsParameter> progress = {{"kind", "level_complete"}, {"value", "5"}};
    const std::vector<AnalyticsParameter> defaults = {{"kind", ServiceTexts::DefaultParameterText},
                                                      {"value", ServiceTexts::DefaultParameterText}};
    // The day is joined to a prefix, so "3" arrives as "daily_3", while the reward passes
    // unchanged.
    const std::vector<AnalyticsParameter> daily = {{"kind", "daily_3"}, {"reward", "coins_200"}};
    const std::vector<AnalyticsParameter> store = {{"gun", "rifle"}, {"price", "1500"}};
    EXPECT_EQ(events[0].name, ServiceTexts::ProgressEvent);
    // Compares parameters pair by pair, so their order counts as well as their names and values.
    auto same = [](const std::vector<AnalyticsParameter>& a, const std::vector<AnalyticsParameter>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].name != b[i].name || a[i].value != b[i].value) return false;
        }
        return true;
    };
    EXPECT_TRUE(same(events[0].parameters, progress));
    EXPECT_TRUE(same(events[1].parameters, defaults));
    EXPECT_EQ(events[2].name, ServiceTexts::DailyRewardEvent);
    EXPECT_TRUE(same(events[2].parameters, daily));
    EXPECT_TRUE(same(events[3].parameters, store));
    // Both progress events count under one name, the one with values and the one with defaults.
    EXPECT_EQ(recorder->CountsByName().at(ServiceTexts::ProgressEvent), 2);
    EXPECT_EQ(recorder->SessionTimeoutSeconds(), 30 * 60);
    EXPECT_EQ(recorder->UserProperty(ServiceTexts::PersonalisationProperty), ServiceTexts::PersonalisationValue);
}

TEST_F(AnalyticsTest, NothingIsRecordedBeforeConsentAndProgressWaitsForReadiness) {
    AnalyticsManager& reporter = MakeAnalytics();
    reporter.LogProgressEvent("early", "1");  // not ready yet: not even sent
    Run(0.3f);
    ASSERT_TRUE(reporter.IsReady());
    reporter.LogProgressEvent("before_consent", "1");  // sent, but the service may not record it
    reporter.LogFirstGameStartOnce();
    EXPECT_TRUE(recorder->Events().empty());
    // The two dropped are the progress event and the first game start. The early event never
    // reached the recorder, so it is missing from this count.
    EXPECT_EQ(recorder->DroppedCount(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeys::FirstGameStartSentFlag), 1)
        << "handed over once: the flag is set whatever the service did with it";

    reporter.GrantAnalyticsConsent();
    // Does nothing the second time: the flag was set by the first call, although that event was
    // dropped. Only the progress event is left to be recorded.
    reporter.LogFirstGameStartOnce();
    reporter.LogProgressEvent("after_consent", "1");
    EXPECT_EQ(Names(recorder->Events()), std::vector<std::string>{ServiceTexts::ProgressEvent});
}

TEST_F(AnalyticsTest, OnceOnlyEventsStayOnceOnlyAcrossLaunches) {
    Ready().LogLevelMilestoneOnce(5);
    analytics->LogLevelMilestoneOnce(5);
    analytics->LogMilestoneOnce();
    Restart();
    Ready();
    analytics->LogLevelMilestoneOnce(5);
    analytics->LogMilestoneOnce();
    // The milestones are remembered per level, so level 10 still goes out after level 5 has been
    // used up.
    analytics->LogLevelMilestoneOnce(10);
    analytics->LogProgressEvent("second_run", "1");  // consent held over from the first launch
    const std::vector<std::string> expected = {"level_milestone_5", ServiceTexts::MilestoneEvent, "level_milestone_10",
                                               ServiceTexts::ProgressEvent};
    // The list spans both launches, since the recorder keeps its events over a restart. The
    // repeated calls for level 5 and for the plain milestone add nothing to it.
    EXPECT_EQ(Names(recorder->Events()), expected);
}

TEST_F(AnalyticsTest, ConsentAndCollectionAreKeptAcrossLaunches) {
    Ready();
    // No reporter is made after this restart, so the values below come from what the recorder
    // itself has stored.
    Restart();
    EXPECT_TRUE(recorder->IsCollectionEnabled());
    EXPECT_TRUE(recorder->Consent().analyticsStorage);
    EXPECT_TRUE(recorder->Consent().adStorage);
    EXPECT_TRUE(recorder->IsPersistent());
}

TEST_F(AnalyticsTest, AnUnavailableServiceLeavesTheReporterNotReady) {
    // Set before the reporter exists, because the status is asked for while it starts.
    recorder->Settings().dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
    engine::LogCapture log;
    // Consent is left out here so that the grant further down is the only one, and its lack of
    // effect can be seen.
    AnalyticsManager& reporter = Ready(false);
    EXPECT_FALSE(reporter.IsReady());
    EXPECT_EQ(reporter.GetDependencyStatus(), DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UnavailableUpdateRequired"), 1);
    reporter.GrantAnalyticsConsent();  // not ready: nothing is switched on
    EXPECT_FALSE(recorder->IsCollectionEnabled());
}

TEST_F(AnalyticsTest, EventsTheServiceRefusesAreNotRecorded) {
    // Consent is given first, so the events below are refused for their form and not for want of
    // permission.
    Ready();
    struct Case {
        const char* why;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    // The first four rows spoil the name and the last spoils a parameter name under a good event
    // name. A refusal drops the whole event.
    const Case cases[] = {
        {"empty name", "", {}},
        {"name starting with a digit", "1st", {}},
        {"name with a quote (no SQL gets through)", "x'); DROP TABLE events; --", {}},
        {"name too long", std::string(41, 'a'), {}},
        {"bad parameter name", "fine", {{"no spaces", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogAnalyticsEvent(c.name, c.parameters);
    }
    EXPECT_TRUE(recorder->Events().empty());
    // A long value is cut, not refused.
    LogAnalyticsEvent("long_value", {{"text", std::string(300, 'v')}});
    // The long value of 300 letters is recorded, shortened to the recorder's maximum.
    ASSERT_EQ(recorder->Events().size(), 1u);
    EXPECT_EQ(recorder->Events()[0].parameters[0].value.size(), engine::AnalyticsRecorder::MaximumValueLength);
}

TEST_F(AnalyticsTest, TheNotificationPermissionIsAskedUntilGranted) {
    struct Case {
        const char* why;
        bool refuse;
        bool grantedInSettings;
        int expectedEntry;
        int expectedRequests;
    };
    // The entry is written only when a request is granted. In the third row the permission is
    // already there, so no request is made and the entry stays 0.
    const Case cases[] = {
        {"granted through the request", false, false, AnalyticsManager::PermissionGrantedValue, 1},
        {"denied: asked again next launch", true, false, 0, 1},
        {"granted in the system settings: only logged", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        // Preferences survive a restart, so an entry from the row before would stop the asking.
        // The grant for the third row has to be written after this, or it would be wiped as well.
        engine::PlayerPrefs::DeleteAll();
        permissions->SetRefuse(c.refuse);
        if (c.grantedInSettings) {
            engine::PlayerPrefs::SetInt(std::string(engine::LocalPermissions::KeyPrefix) +
                                            ServiceTexts::NotificationPermissionName, 1);
        }
        Ready().RequestNotificationPermission();
        Run(0.1f);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeys::NotificationPermission), c.expectedEntry);
        EXPECT_EQ(permissions->RequestCount(), c.expectedRequests);
        analytics->RequestNotificationPermission();
        Run(0.1f);
        // The refused row asks a second time and reaches 2. The first row stays at 1 because of
        // its entry, and the third at 0 because the permission is found in place again.
        EXPECT_EQ(permissions->RequestCount(), c.refuse ? 2 : c.expectedRequests) << "a granted entry stops the asking";
    }
}

TEST_F(AnalyticsTest, TheMessagingTokenIsMadeOnceKeptAndNeverLogged) {
    // Starts before the reporter, because the line about the token is written while it starts up.
    engine::LogCapture log;
    Ready();
    Run(0.1f);
    // The token and the delivery of a test message belong to the local implementation, so the
    // general interface is cast down to it.
    auto* messaging = dynamic_cast<engine::LocalMessaging*>(&Services().Messaging());
    ASSERT_NE(messaging, nullptr);
    const std::string token = messaging->Token();
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "messaging token"), 1);
    // The log may say that there is a token but must not contain its text. The sender of a
    // message, in contrast, is expected there.
    EXPECT_FALSE(log.Contains(token));
    messaging->Deliver({"sender-42", "hello"});
    Run(0.05f);
    EXPECT_TRUE(log.Contains("sender-42"));

    Restart();
    // The service is fetched anew after the restart instead of through the earlier pointer.
    // Casting to a reference throws if the type is wrong, which fails the test.
    EXPECT_EQ(dynamic_cast<engine::LocalMessaging&>(Services().Messaging()).Token(), token);
}

TEST_F(AnalyticsTest, TheOnlineServicesStartWithTheEnvironmentName) {
    auto& starter = engine::GameObject::Create("Services").AddComponent<ServicesInitializer>();
    EXPECT_EQ(starter.environmentName, ServiceTexts::EnvironmentName);
    Run(0.1f);
    EXPECT_TRUE(Services().Online().IsInitialized());

    Restart();
    // The name is cleared after the component is added but before a frame runs, so it is read
    // later than the creation. An empty name leaves the services uninitialised and gives one
    // error.
    engine::GameObject::Create("Services").AddComponent<ServicesInitializer>().environmentName.clear();
    engine::LogCapture log;
    Run(0.1f);
    EXPECT_FALSE(Services().Online().IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kestrel
