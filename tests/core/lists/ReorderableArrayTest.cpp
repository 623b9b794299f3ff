/*
 * Checks a list wrapper that edits like a plain vector but answers a bad index with an error log
 * and a default value, leaving its contents alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/lists/ReorderableArray.h"
#include "engine/log/Log.h"

namespace Kestrel {
namespace {

class NameList : public ReorderableArray<std::string> {};

NameList Names(std::vector<std::string> names) {
    NameList list;
    list.SetList(std::move(names));
    return list;
}

TEST(ReorderableArrayTest, EditsBehaveAsOnAPlainList) {
    NameList list = Names({"a", "b", "a"});
    // Index 3 equals the size, so this appends. The list grows to front, a, b, a, end; Remove
    // drops the first a, and RemoveAt(1) then drops b.
    list.Insert(3, "end");
    list.Insert(0, "front");
    EXPECT_TRUE(list.Remove("a"));
    list.RemoveAt(1);
    EXPECT_EQ(list.List(), (std::vector<std::string>{"front", "a", "end"}));
    EXPECT_EQ(list.IndexOf("end"), 2);
    EXPECT_FALSE(list.Contains("b"));
    EXPECT_FALSE(list.Remove("b"));
}

TEST(ReorderableArrayTest, CloneIsAnIndependentPlainList) {
    NameList list = Names({"a", "b"});
    std::vector<std::string> clone = list.Clone();
    clone[0] = "changed";
    EXPECT_EQ(list.Item(0), "a");
}

TEST(ReorderableArrayTest, IndexesThatDoNotFitAreLoggedAndChangeNothing) {
    NameList list = Names({"a", "b"});
    engine::LogCapture capture;
    EXPECT_EQ(list.Item(2), "");
    EXPECT_EQ(list.Item(-1), "");
    list.SetItem(2, "x");
    list.Insert(3, "x");
    list.RemoveAt(-1);
    // Two items from index 1 need three slots; the copy is refused whole, not cut short.
    std::array<std::string, 2> room;
    list.CopyTo(room, 1);
    // One error for each of the six calls above.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 6);
    EXPECT_EQ(list.List(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(room, (std::array<std::string, 2>{"", ""}));

    list.CopyTo(room, 0);
    EXPECT_EQ(room, (std::array<std::string, 2>{"a", "b"}));
}

}  // namespace
}  // namespace Kestrel
