/*
 * Checks how the next element is chosen from a list, by sequence, at random, or at random without
 * repeating the last one. The caller owns lastIndex and passes it back in on each call; Select
 * reads it as the previous pick and overwrites it with the new one. The variant that excludes the
 * last pick also reorders the caller's list, so there an index is valid only for the order that
 * the same call left behind. Scripted integers pin the draws to either end of the range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/lists/SelectionUtils.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

using Integers = ScriptedRandom::Integers;

TEST(SelectionUtilsTest, SequenceTakesTheNextIndexAndWraps) {
    struct Case {
        const char* why;
        int lastIndex;
        int count;
        int expected;
    };
    // The result is lastIndex + 1 wrapped into 0 .. count - 1. INT_MAX leaves 1 when divided by 3,
    // so the next index is 2, but adding 1 first would overflow. For -5 the next is -4, whose
    // remainder in C++ is -1; adding 3 gives 2.
    const Case cases[] = {
        {"the first call starts at 0", -1, 3, 0},
        {"steps on", 0, 3, 1},
        {"wraps from the last element", 2, 3, 0},
        {"the largest index does not overflow", INT_MAX, 3, 2},
        {"the largest index, another count", INT_MAX, 5, 3},
        {"a negative index wraps up, not to a negative one", -5, 3, 2},
        {"the smallest index", INT_MIN, 3, 2},
        {"a single element", 7, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> elements;
        // Offset by 100 so that a returned element cannot be mistaken for its index.
        for (int i = 0; i < c.count; ++i) elements.push_back(100 + i);
        int lastIndex = c.lastIndex;
        EXPECT_EQ(SelectionUtils::Select(elements, lastIndex, SelectionMethod::Sequence), 100 + c.expected) << c.why;
        EXPECT_EQ(lastIndex, c.expected) << c.why;
    }
}

TEST(SelectionUtilsTest, RandomExcludeLastNeverRepeatsThePreviousPick) {
    const engine::Random::Override seeded(std::make_unique<engine::SeededRandomSource>(3));
    std::vector<std::string> clips{"a", "b", "c", "d"};
    // A negative index counts as the first element, so the first pick cannot be "a".
    int lastIndex = -1;
    std::string previous;
    for (int i = 0; i < 200; ++i) {
        const std::string picked = SelectionUtils::Select(clips, lastIndex, SelectionMethod::RandomExcludeLast);
        // Compares values and not indexes, because the list is reordered between picks and the
        // same index may hold another clip.
        ASSERT_NE(picked, previous) << "pick " << i;
        previous = picked;
    }
}

// With the last pick moved to slot 0, slot 1 is the only one left to draw, so two elements have to
// alternate whatever the seed.
TEST(SelectionUtilsTest, RandomExcludeLastAlternatesBetweenTwo) {
    const engine::Random::Override seeded(std::make_unique<engine::SeededRandomSource>(5));
    std::vector<std::string> swings{"left", "right"};
    int lastIndex = 0;
    std::string previous = SelectionUtils::Select(swings, lastIndex, SelectionMethod::RandomExcludeLast);
    for (int i = 0; i < 20; ++i) {
        const std::string picked = SelectionUtils::Select(swings, lastIndex, SelectionMethod::RandomExcludeLast);
        ASSERT_NE(picked, previous);
        previous = picked;
    }
}

TEST(SelectionUtilsTest, RandomExcludeLastMovesTheClampedLastPickToTheFront) {
    struct Case {
        const char* why;
        int lastIndex;
        std::vector<std::string> expectedOrder;
    };
    // The last pick trades places with the front element: 100 is clamped to 2, and swapping slots
    // 0 and 2 gives c, b, a with b still in the middle. -7 is clamped to 0, where the swap changes
    // nothing.
    const Case cases[] = {
        {"a large index counts as the last element", 100, {"c", "b", "a"}},
        {"a negative index counts as the first", -7, {"a", "b", "c"}},
    };
    // The lowest allowed draw is 1: the slot just after the front.
    const auto random = ScriptedRandom::Install({}, Integers::Lowest);
    for (const Case& c : cases) {
        std::vector<std::string> clips{"a", "b", "c"};
        int lastIndex = c.lastIndex;
        EXPECT_EQ(SelectionUtils::Select(clips, lastIndex, SelectionMethod::RandomExcludeLast), "b") << c.why;
        EXPECT_EQ(clips, c.expectedOrder) << c.why;
        EXPECT_EQ(lastIndex, 1) << c.why;
    }
}

TEST(SelectionUtilsTest, RandomMethodsDrawOverTheWholeAllowedRange) {
    struct Case {
        const char* why;
        SelectionMethod method;
        Integers integers;
        int expected;
    };
    // The upper bound of a draw is exclusive, so the highest draw over four elements is 3.
    // Excluding the last pick raises the lower bound from 0 to 1.
    const Case cases[] = {
        {"random may draw the first element", SelectionMethod::Random, Integers::Lowest, 0},
        {"random may draw the last element", SelectionMethod::Random, Integers::Highest, 3},
        {"excluding the last, the front slot is never drawn", SelectionMethod::RandomExcludeLast, Integers::Lowest, 1},
        {"excluding the last may still draw the last slot", SelectionMethod::RandomExcludeLast, Integers::Highest, 3},
    };
    for (const Case& c : cases) {
        const auto random = ScriptedRandom::Install({}, c.integers);
        std::vector<int> elements{10, 11, 12, 13};
        // With the last pick already in front the swap changes nothing, so 10 plus the index still
        // names the element.
        int lastIndex = 0;
        EXPECT_EQ(SelectionUtils::Select(elements, lastIndex, c.method), 10 + c.expected) << c.why;
        EXPECT_EQ(lastIndex, c.expected) << c.why;
    }
}

TEST(SelectionUtilsTest, DegenerateCasesPickTheFirstElementOrNothing) {
    const auto random = ScriptedRandom::Install({}, Integers::Highest);
    std::vector<int> single{42};
    // Out of range for one element on purpose: a lastIndex left unwritten would show up as 5.
    int lastIndex = 5;
    EXPECT_EQ(SelectionUtils::Select(single, lastIndex, SelectionMethod::Random), 42);
    EXPECT_EQ(lastIndex, 0);

    lastIndex = 5;
    EXPECT_EQ(SelectionUtils::Select(single, lastIndex, SelectionMethod::RandomExcludeLast), 42);
    EXPECT_EQ(lastIndex, 0);

    std::vector<int> three{1, 2, 3};
    lastIndex = 2;
    // A method value cast in by number falls back to the first element, and lastIndex follows from
    // 2 to 0.
    EXPECT_EQ(SelectionUtils::Select(three, lastIndex, static_cast<SelectionMethod>(9)), 1);
    EXPECT_EQ(lastIndex, 0);

    std::vector<std::string> none;
    lastIndex = 3;
    EXPECT_EQ(SelectionUtils::Select(none, lastIndex, SelectionMethod::Sequence), "");
    // Nothing was picked, so the caller's index keeps its old value instead of being reset.
    EXPECT_EQ(lastIndex, 3);
}

}  // namespace
}  // namespace Kestrel
