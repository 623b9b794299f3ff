/*
 * Follows the consent form from its request through loading and showing to a stored answer. The
 * manager asks for it once the primary advert service is ready, keeps it when loaded, and shows it
 * only when ShowConsentFormIfReady is called. A call that comes while the form is loading is
 * remembered until it arrives or is cancelled. The tests stop the clock at chosen points of this
 * path and read the manager's flags together with the form on the screen.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/services/ServicesTestSupport.h"

namespace Kestrel {
namespace {

using engine::ConsentStatus;

class ConsentTest : public Testing::ServicesTest {
protected:
    // The manager started and its primary service ready, which asks for the
    // consent information; the form then loads.
    void Start() {
        MakeManager(false);
        // Long enough for the service to start and the form to load after it. Service settings
        // must be in place before Start, as the request goes out within this time.
        Run(1.5f);
    }

    engine::GameObject* Form() const { return consent->ShowingForm(); }
};

// The form's life: none -> loading -> loaded -> shown -> none.
TEST_F(ConsentTest, TheFormLoadsOnceTheAdvertServiceHasStartedAndShowsWhenAsked) {
    MakeManager(false);
    EXPECT_FALSE(manager->consentFormLoading);
    // Ends 0.05 s after the advert service becomes ready, while the form is still on its way; the
    // next half second brings it in.
    Run(0.5f + LoadDelay + 0.05f);
    EXPECT_TRUE(manager->consentFormLoading) << "asked for as soon as the service is ready";
    Run(0.5f);
    EXPECT_TRUE(manager->consentFormLoaded);
    EXPECT_EQ(Form(), nullptr) << "a loaded form waits for the menu";

    manager->ShowConsentFormIfReady();
    ASSERT_NE(Form(), nullptr);
    // Showing uses the form up, so the loaded flag falls as soon as it is on the screen.
    EXPECT_FALSE(manager->consentFormLoaded);
    consent->Answer(true);
    Run(0.1f);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(engine::LocalConsentService::ChoiceKey), 1);

    // Asking again shows nothing: the form was shown once.
    manager->ShowConsentFormIfReady();
    EXPECT_EQ(consent->FormsShown(), 1);
}

TEST_F(ConsentTest, AShowRequestWhileLoadingShowsOnArrivalOnceAndIsThenCleared) {
    MakeManager(false);
    Run(0.5f + LoadDelay + 0.05f);
    ASSERT_TRUE(manager->consentFormLoading);
    manager->ShowConsentFormIfReady();
    EXPECT_TRUE(manager->consentFormShowPending);
    Run(0.5f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_FALSE(manager->consentFormShowPending) << "the request is answered";
    EXPECT_EQ(consent->FormsShown(), 1);
}

TEST_F(ConsentTest, StartingALevelCancelsAPendingShow) {
    MakeManager(false);
    Run(0.5f + LoadDelay + 0.05f);
    manager->ShowConsentFormIfReady();
    // Withdraws only the wish to show. The load carries on, so the form ends up loaded but not on
    // the screen.
    manager->CancelPendingConsentForm();
    Run(0.5f);
    EXPECT_TRUE(manager->consentFormLoaded);
    EXPECT_EQ(Form(), nullptr);
}

TEST_F(ConsentTest, AFormDismissedWithAnErrorLoadsAgainButWaitsForTheNextRequest) {
    Start();
    ASSERT_TRUE(manager->consentFormLoaded);
    // Set after the form has loaded, so the failure hits the show alone and the reload succeeds.
    consent->Settings().failShow = true;
    manager->ShowConsentFormIfReady();
    Run(0.05f);
    EXPECT_TRUE(manager->consentFormLoading) << "a fresh form is on its way";
    Run(0.5f);
    EXPECT_TRUE(manager->consentFormLoaded);
    EXPECT_EQ(Form(), nullptr) << "and waits: the earlier request is not replayed";
    consent->Settings().failShow = false;
    manager->ShowConsentFormIfReady();
    EXPECT_NE(Form(), nullptr);
}

// In all three rows the form is neither loaded nor loading, and a request to show it has no
// effect. Only the two failures leave a line in the log; where no consent is required nothing is
// written.
TEST_F(ConsentTest, FailuresAreLoggedAndLeaveNoForm) {
    struct Case {
        const char* why;
        bool failUpdate, failLoad, required;
    };
    const Case cases[] = {
        {"the update failed", true, false, true},
        {"the load failed", false, true, true},
        {"no consent is asked here", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        // Follows the restart and comes before Start, which sends the request these settings are
        // to influence.
        consent->Settings().failUpdate = c.failUpdate;
        consent->Settings().failLoad = c.failLoad;
        consent->Settings().required = c.required;
        engine::LogCapture log;
        Start();
        EXPECT_FALSE(manager->consentFormLoaded);
        EXPECT_FALSE(manager->consentFormLoading);
        manager->ShowConsentFormIfReady();
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(log.Contains("Consent"), c.required);
    }
}

TEST_F(ConsentTest, AnAnswerIsKeptForTheNextLaunch) {
    Start();
    manager->ShowConsentFormIfReady();
    ASSERT_NE(Form(), nullptr);
    consent->Answer(false);
    // The default of -1 separates a stored refusal, which is 0, from an entry that was never
    // written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(engine::LocalConsentService::ChoiceKey, -1), 0);
    Restart();
    Start();
    // A refusal counts as an answer just as an agreement does, so the next launch loads no form.
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(manager->consentFormLoaded) << "no form once the user has answered";
}

}  // namespace
}  // namespace Kestrel
