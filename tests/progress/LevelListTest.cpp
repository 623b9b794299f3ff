/*
 * Checks that the level table is read from JSON, looked up by level number and written back
 * without loss, and that JSON of another shape is refused as a whole.
 */
#include <gtest/gtest.h>

#include "progress/LevelList.h"

namespace Kestrel {
namespace {

TEST(LevelListTest, ParsesTheRemoteTableAndFindsRowsByLevelNumber) {
    const Outcome<LevelList> table = LevelList::Parse(
        "{\"levels\":[{\"level_number\":1,\"no_of_waves\":2,\"enemies_each_wave\":5},"
        "{\"level_number\":2,\"no_of_waves\":3}]}");
    ASSERT_TRUE(table.Ok()) << table.Error();
    ASSERT_EQ(table.Value().levels.size(), 2u);
    EXPECT_EQ(*table.Value().Row(1), (LevelSettings{1, 2, 5}));
    EXPECT_EQ(*table.Value().Row(2), (LevelSettings{2, 3, 0})) << "a missing count reads as 0";
    // Rows are found by their number and not by position: index 0 exists, but no row has the
    // number 0, so the result is null. Check for null before using a row.
    EXPECT_EQ(table.Value().Row(0), nullptr);
    EXPECT_EQ(table.Value().Row(3), nullptr);

    // Goes through text once more, so the count that was missing must come back as 0 too.
    const Outcome<LevelList> again = LevelList::Parse(table.Value().ToJson());
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Value(), table.Value());
}

TEST(LevelListTest, RefusesTablesOfTheWrongShape) {
    const char* cases[] = {
        "",                                       // empty text
        "[]",                                     // not an object
        "{\"rows\":[]}",                          // no levels member
        "{\"levels\":[{\"no_of_waves\":\"2\"}]}",  // a count as text
        "{\"levels\":[{\"no_of_waves\":2.5}]}",    // a count not whole
        "{\"levels\":[7]}",                       // a row that is not an object
    };
    for (const char* json : cases) EXPECT_FALSE(LevelList::Parse(json).Ok()) << json;
}

}  // namespace
}  // namespace Kestrel
