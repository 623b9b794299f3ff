/*
 * Pins down how an Activity moves between stopped and active: Try calls ask a tryer, Force calls
 * do not, and listeners run only on a real change. The fixture binds its own methods as listeners
 * before each test, and tests that need an answering tryer call InstallTryers first. The callbacks
 * leave their traces in the fixture's vectors and in m_Asked, which the tests then compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/Activity.h"
#include "engine/log/Log.h"

namespace Kestrel {
namespace {

// An activity with a switchable tryer for each direction and a record of
// what the tryers and listeners saw.
class ActivityTest : public ::testing::Test {
protected:
    Activity m_Activity{"Aim"};
    bool m_Allow = true;
    int m_Asked = 0;
    std::vector<bool> m_ActiveWhenAsked;
    std::vector<bool> m_ActiveAtStart;
    std::vector<bool> m_ActiveAtStop;

    bool Tryer() {
        ++m_Asked;
        // Active() is read inside the callback, so the record shows whether the state changes
        // before or after the tryer is asked.
        m_ActiveWhenAsked.push_back(m_Activity.Active());
        return m_Allow;
    }
    void OnStart() { m_ActiveAtStart.push_back(m_Activity.Active()); }
    void OnStop() { m_ActiveAtStop.push_back(m_Activity.Active()); }

    void SetUp() override {
        m_Activity.AddStartListener(Callback<>::Bind(this, &ActivityTest::OnStart));
        m_Activity.AddStopListener(Callback<>::Bind(this, &ActivityTest::OnStop));
    }
    // Kept out of SetUp because two tests check what Try calls do with no tryer installed.
    void InstallTryers() {
        m_Activity.SetStartTryer(TryerDelegate::Bind(this, &ActivityTest::Tryer));
        m_Activity.SetStopTryer(TryerDelegate::Bind(this, &ActivityTest::Tryer));
    }
};

TEST_F(ActivityTest, WithoutStartTryerTryStartWarnsEveryTimeButForceStartStarts) {
    engine::LogCapture capture;
    EXPECT_FALSE(m_Activity.TryStart());
    EXPECT_FALSE(m_Activity.TryStart());
    EXPECT_FALSE(m_Activity.Active());
    // Two calls must leave two warnings; warning only once would give 1 here.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Aim"), 2);

    m_Activity.ForceStart();
    EXPECT_TRUE(m_Activity.Active());
    EXPECT_EQ(m_ActiveAtStart, (std::vector<bool>{true}));
}

TEST_F(ActivityTest, WithoutStopTryerTryStopQuietlyFailsButForceStopStops) {
    // Forced before the capture begins, so Lines() can hold only what TryStop logs.
    m_Activity.ForceStart();
    engine::LogCapture capture;
    EXPECT_FALSE(m_Activity.TryStop());
    EXPECT_TRUE(m_Activity.Active());
    EXPECT_TRUE(capture.Lines().empty());

    m_Activity.ForceStop();
    EXPECT_FALSE(m_Activity.Active());
    EXPECT_EQ(m_ActiveAtStop, (std::vector<bool>{false}));
}

TEST_F(ActivityTest, TryersSeeTheOldStateAndListenersTheNewOne) {
    InstallTryers();
    EXPECT_TRUE(m_Activity.TryStart());
    EXPECT_TRUE(m_Activity.TryStop());
    EXPECT_EQ(m_ActiveWhenAsked, (std::vector<bool>{false, true}));
    EXPECT_EQ(m_ActiveAtStart, (std::vector<bool>{true}));
    EXPECT_EQ(m_ActiveAtStop, (std::vector<bool>{false}));
}

TEST_F(ActivityTest, ARefusingTryerLeavesTheStateAndRunsNoListener) {
    InstallTryers();
    m_Allow = false;
    EXPECT_FALSE(m_Activity.TryStart());
    EXPECT_FALSE(m_Activity.Active());

    m_Activity.ForceStart();
    m_ActiveAtStart.clear();
    EXPECT_FALSE(m_Activity.TryStop());
    EXPECT_TRUE(m_Activity.Active());
    EXPECT_TRUE(m_ActiveAtStop.empty());
    // One ask from TryStart and one from TryStop. The ForceStart between them adds none, or this
    // would be 3.
    EXPECT_EQ(m_Asked, 2);
}

TEST_F(ActivityTest, StartingWhatIsActiveDoesNothing) {
    InstallTryers();
    m_Activity.ForceStart();
    EXPECT_FALSE(m_Activity.TryStart());
    m_Activity.ForceStart();
    // The tryer would have agreed, since m_Allow is true, so the failed TryStart was turned down
    // without asking it.
    EXPECT_EQ(m_Asked, 0);
    EXPECT_EQ(m_ActiveAtStart.size(), 1u);

    m_Activity.ForceStop();
    m_Activity.ForceStop();
    EXPECT_FALSE(m_Activity.TryStop());
    EXPECT_EQ(m_Asked, 0);
    EXPECT_EQ(m_ActiveAtStop.size(), 1u);
}

TEST_F(ActivityTest, OnlyTheStartTryerSetLastIsAsked) {
    InstallTryers();
    int refuserAsked = 0;
    const int refuserKey = 0;
    m_Activity.SetStartTryer(TryerDelegate::Keyed(&refuserKey, [&] {
        ++refuserAsked;
        return false;
    }));
    EXPECT_FALSE(m_Activity.TryStart());
    EXPECT_EQ(refuserAsked, 1);
    // Zero shows that the second SetStartTryer replaced the fixture's tryer instead of joining it.
    EXPECT_EQ(m_Asked, 0);
}

}  // namespace
}  // namespace Kestrel
