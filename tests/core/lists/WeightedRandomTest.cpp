/*
 * Checks the draw of one index by weight: the draw is a fraction of the total, and the first
 * running sum to reach it wins. A scripted source supplies that fraction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/lists/WeightedRandom.h"
#include "engine/log/Log.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

TEST(WeightedRandomTest, PicksTheFirstRunningSumThatReachesTheDraw) {
    struct Case {
        const char* why;
        std::vector<float> weights;
        float unitDraw;  // the draw is this fraction of the total
        int expected;
    };
    // Weights 1, 0, 3 total 4 with sums 1, 1, 4. A fraction of 0.3 draws 1.2 and lands on index 2;
    // 0.25 draws exactly 1, which index 0 reaches first. For -3, 1 the sums are 0, 1, so 0.5 gives
    // index 1.
    const Case cases[] = {
        {"a draw below the first weight", {1, 0, 3}, 0.2f, 0},
        {"a draw above the first weight skips the zero weight", {1, 0, 3}, 0.3f, 2},
        {"a tie goes to the first sum that reaches it, never to the zero weight after it", {1, 0, 3}, 0.25f, 0},
        {"the top of the range picks the last weight", {1, 0, 3}, 1.0f, 2},
        {"a zero weight wins only on an exact tie with its sum", {0, 1}, 0.0f, 0},
        {"a zero weight loses to any draw above its sum", {0, 1}, 0.01f, 1},
        {"all weights zero stays inside the list", {0, 0, 0}, 0.7f, 0},
        {"a negative weight counts as zero and keeps the pick in range", {-3, 1}, 0.0f, 0},
        {"a negative weight is never chosen over a positive one", {-3, 1}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        const auto random = ScriptedRandom::Install({c.unitDraw});
        EXPECT_EQ(WeightedRandom::PickIndex(c.weights), c.expected) << c.why;
    }
}

TEST(WeightedRandomTest, AnEmptyListIsAnErrorNotAnIndex) {
    engine::LogCapture capture;
    // Callers have to check for -1 before indexing.
    EXPECT_EQ(WeightedRandom::PickIndex({}), -1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kestrel
