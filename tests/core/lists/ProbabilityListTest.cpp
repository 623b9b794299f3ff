/*
 * Checks a weighted pick of several different items from one table. TryPickItems limits the count
 * to half the candidates, then draws item by item, taking each picked one out before the next
 * draw. Its result tells whether anything was picked, and the output list is replaced in either
 * case. Seeded or scripted random sources make the draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/lists/ProbabilityList.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

using Loot = ProbabilityList<std::string>;

TEST(ProbabilityListTest, PicksAtMostHalfTheCandidatesAllDistinct) {
    struct Case {
        const char* why;
        int candidates;
        int count;
        int expected;
    };
    // The cap is a whole-number half: 5 candidates give 5 / 2 = 2, so a request for 9 ends at 2,
    // while 1 of 6 is under the cap of 3 and stays 1.
    const Case cases[] = {
        {"three of four are capped at two", 4, 3, 2},
        {"five candidates yield at most two", 5, 9, 2},
        {"fewer than half are picked as asked", 6, 1, 1},
    };
    const engine::Random::Override seeded(std::make_unique<engine::SeededRandomSource>(11));
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (int i = 0; i < c.candidates; ++i) names.push_back("item" + std::to_string(i));
        const Loot loot(names, std::vector<int>(names.size(), 25));
        for (int round = 0; round < 20; ++round) {
            std::vector<std::string> picked;
            ASSERT_TRUE(loot.TryPickItems(c.count, picked)) << c.why;
            EXPECT_EQ(static_cast<int>(picked.size()), c.expected) << c.why;
            // A set drops duplicates, so equal sizes mean that no item was picked twice.
            EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size()) << c.why;
        }
    }
}

TEST(ProbabilityListTest, FailsWithNoItemsWhenNothingCanBePicked) {
    struct Case {
        const char* why;
        int candidates;
        int count;
    };
    // One candidate fails through the cap as well, since 1 / 2 is 0.
    const Case cases[] = {
        {"one candidate never yields one", 1, 1},
        {"one candidate, however many are asked", 1, 5},
        {"asking for none", 4, 0},
        {"a negative count", 4, -2},
        {"an empty table", 0, 1},
    };
    for (const Case& c : cases) {
        const Loot loot(std::vector<std::string>(static_cast<std::size_t>(c.candidates), "item"),
                        std::vector<int>(static_cast<std::size_t>(c.candidates), 50));
        // Filled beforehand to show that a failed pick also clears what the caller passed in.
        std::vector<std::string> picked{"left over"};
        EXPECT_FALSE(loot.TryPickItems(c.count, picked)) << c.why;
        EXPECT_TRUE(picked.empty()) << c.why;
    }
}

TEST(ProbabilityListTest, EachLaterPickIsWeightedOverTheCandidatesLeft) {
    // A weight of 50 counts as 0.5. The first draw, 0.25, passes ammo's sum of 0 and stops at
    // medkit's 0.5; the second, 0.125, passes ammo and grenade and stops at coins.
    const Loot loot({"ammo", "medkit", "grenade", "coins"}, {0, 50, 0, 50});
    // First total 1: a quarter lands in medkit's share. Then ammo, grenade and
    // coins are left with a total of 0.5, and a quarter of it is coins' share.
    const auto random = ScriptedRandom::Install({0.25f, 0.25f});
    std::vector<std::string> picked;
    ASSERT_TRUE(loot.TryPickItems(2, picked));
    EXPECT_EQ(picked, (std::vector<std::string>{"medkit", "coins"}));
}

TEST(ProbabilityListTest, MissingWeightsCountAsZero) {
    // Only two weights for four items: grenade and coins weigh nothing.
    const Loot loot({"ammo", "medkit", "grenade", "coins"}, {0, 100});
    // A draw of 1 is the top of the total: the sums run 0, 1, 1, 1, and medkit is the first to
    // reach it.
    const auto random = ScriptedRandom::Install({1.0f, 1.0f});
    std::vector<std::string> picked;
    ASSERT_TRUE(loot.TryPickItems(2, picked));
    // With medkit gone every weight left is 0, and the first candidate is the one kept.
    EXPECT_EQ(picked, (std::vector<std::string>{"medkit", "ammo"}));
}

}  // namespace
}  // namespace Kestrel
