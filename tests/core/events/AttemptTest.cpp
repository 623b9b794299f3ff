/*
 * Exercises Attempt with no, one and two arguments: a tryer decides whether Try succeeds, and
 * listeners run only after a yes. Without arguments a missing tryer counts as yes, with arguments
 * as no. The fixture serves the form without arguments, whose execution time comes from the
 * runtime's clock; the other tests work on plain locals.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/events/Attempt.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

// The runtime's clock is moved past 0 first, so that a stamp and "no stamp"
// read differently.
class AttemptTest : public ::testing::Test {
protected:
    engine::Runtime m_Runtime;
    Attempt<> m_Attempt;
    int m_Executed = 0;
    void OnExecute() { ++m_Executed; }
    // Left to each test to call, since one of them needs an attempt without listeners.
    void Listen() { m_Attempt.AddListener(Callback<>::Bind(this, &AttemptTest::OnExecute)); }
    void SetUp() override { m_Runtime.Advance(10, 0.05f); }
};

TEST_F(AttemptTest, WithoutTryerItSucceedsAndWithoutListenersKeepsItsTime) {
    ASSERT_GT(engine::Time::Now(), 0.0f);
    EXPECT_TRUE(m_Attempt.Try());
    // Try succeeded, yet the time stays 0: with no listener to run, no stamp is made.
    EXPECT_EQ(m_Attempt.LastExecutionTime(), 0.0f);
}

TEST_F(AttemptTest, ASuccessfulTryWithListenersStampsTheGameClock) {
    Listen();
    EXPECT_TRUE(m_Attempt.Try());
    // No frame runs between Try and this read, so the clock still shows the time Try stamped and
    // exact equality holds.
    const float first = engine::Time::Now();
    EXPECT_EQ(m_Attempt.LastExecutionTime(), first);

    m_Runtime.Advance(3, 0.05f);
    EXPECT_TRUE(m_Attempt.Try());
    EXPECT_GT(m_Attempt.LastExecutionTime(), first);
    EXPECT_EQ(m_Attempt.LastExecutionTime(), engine::Time::Now());
    EXPECT_EQ(m_Executed, 2);
}

TEST_F(AttemptTest, ARefusedTryRunsNoListenerAndKeepsTheTime) {
    Listen();
    const int tryerKey = 0;
    m_Attempt.SetTryer(TryerDelegate::Keyed(&tryerKey, [] { return false; }));
    EXPECT_FALSE(m_Attempt.Try());
    EXPECT_EQ(m_Executed, 0);
    EXPECT_EQ(m_Attempt.LastExecutionTime(), 0.0f);
}

TEST(AttemptWithArgumentTest, WithoutTryerItFailsAndRunsNoListener) {
    Attempt<float> attempt;
    std::vector<float> heard;
    const int listenerKey = 0;
    attempt.AddListener(Callback<float>::Keyed(&listenerKey, [&](float delay) { heard.push_back(delay); }));
    EXPECT_FALSE(attempt.Try(0.5f));
    EXPECT_TRUE(heard.empty());
}

TEST(AttemptWithArgumentTest, ListenersHearTheArgumentTheTryerAllowed) {
    Attempt<float> attempt;
    std::vector<float> asked;
    std::vector<float> heard;
    // Tryer and listener can share a key, because they are delegates of different types and are
    // not compared with each other.
    const int key = 0;
    attempt.SetTryer(GenericTryerDelegate<float>::Keyed(&key, [&](float delay) {
        asked.push_back(delay);
        return delay >= 0.0f;
    }));
    attempt.AddListener(Callback<float>::Keyed(&key, [&](float delay) { heard.push_back(delay); }));

    EXPECT_TRUE(attempt.Try(0.5f));
    EXPECT_FALSE(attempt.Try(-1.0f));
    // The refused -1.0 reached the tryer but not the listener, which heard 0.5 alone.
    EXPECT_EQ(asked, (std::vector<float>{0.5f, -1.0f}));
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
}

TEST(AttemptWithTwoArgumentsTest, AnswersWhatItsTryerAnswers) {
    Attempt<int, bool> attempt;
    EXPECT_FALSE(attempt.Try(1, true));

    std::vector<std::pair<int, bool>> asked;
    const int key = 0;
    attempt.SetTryer(GenericTryerDelegate<int, bool>::Keyed(&key, [&](int item, bool instantly) {
        asked.emplace_back(item, instantly);
        // The answer is the second argument itself, so (4, true) passes and (5, false) fails; a
        // fixed answer from Try could not meet both checks.
        return instantly;
    }));
    EXPECT_TRUE(attempt.Try(4, true));
    EXPECT_FALSE(attempt.Try(5, false));
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{4, true}, {5, false}}));
}

}  // namespace
}  // namespace Kestrel
