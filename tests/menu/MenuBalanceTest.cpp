/*
 * Feeds balances held as decimal text through MenuBalance::Add and checks the text left behind, at
 * both ends of the 32-bit range and for text that is not a number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "menu/MenuBalance.h"

namespace Kestrel {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(MenuBalanceTest, BalancesHoldAtTheLimitsInsteadOfWrapping) {
    struct Case {
        const char* why;
        std::string stored;
        std::int32_t added;
        std::string after;
    };
    // In the second row Max - 10 + 250 would overshoot by 240, so the result is Max; in the last
    // row "12abc" counts as 0 and not as 12, which gives 100.
    const Case cases[] = {
        {"an ordinary reward", "150", 250, "400"},
        {"a reward past the top stays at the top", std::to_string(Max - 10), 250, std::to_string(Max)},
        {"a spend past the bottom stays at the bottom", std::to_string(Min + 5), -250, std::to_string(Min)},
        {"a balance that does not read counts as 0", "12abc", 100, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each row keeps the warning of one row out of the count of the next.
        engine::LogCapture log;
        std::string balance = c.stored;
        MenuBalance::Add(balance, c.added, "coin balance");
        EXPECT_EQ(balance, c.after);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a number"), c.stored == "12abc" ? 1 : 0);
    }
}

}  // namespace
}  // namespace Kestrel
