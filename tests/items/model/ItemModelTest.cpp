/*
 * Checks the item data from definitions to live items: finding a database and looking up names,
 * bounding counts and property values, passing on changes, and reading JSON. A property value
 * tells its item of a change, and the item tells its own PropertyChanged listeners; each item
 * works on copies, so neither the definition nor another item is affected. The fixture tests have
 * a database to work with, while the plain tests set up what they need themselves. The JSON
 * readers return a result that tests as false on failure and carries an error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/inventory/ItemGenerator.h"
#include "items/model/ItemJson.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

using Float = ItemProperty::Float;

TEST_F(ItemsTest, TheFirstDefinitionOfANameWinsTheLookup) {
    ItemData early("Flare", 1);
    early.SetCategory("Tools");
    ItemData late("Flare", 7);
    late.SetCategory("Junk");
    ItemData sameCategoryLate("Flare", 9);
    // Order decides twice here: Tools comes before Junk, and early comes before sameCategoryLate
    // within Tools. The stack sizes 1, 7 and 9 differ so that the assertion below can tell which
    // definition won.
    ItemDatabase database({ItemCategory("Tools", {early, sameCategoryLate}), ItemCategory("Junk", {late})}, {});

    const ItemData* found = nullptr;
    ASSERT_TRUE(database.TryGetItem("Flare", found));
    EXPECT_EQ(found->StackSize(), 1);
    EXPECT_EQ(found->Category(), "Tools");
    EXPECT_EQ(database.GetItemCount(), 3);  // the shadowed definitions stay in their categories
    EXPECT_FALSE(database.TryGetItem("flare", found));
    // A failed lookup clears the pointer, which still held the definition found above, so a caller
    // cannot go on using an old result by mistake.
    EXPECT_EQ(found, nullptr);
}

TEST_F(ItemsTest, TheDefaultDatabaseIsTheFirstByPathAndIsKeptForTheRun) {
    ItemDatabase other({ItemCategory("Other", {ItemData("Stone")})}, {});
    // This has to happen before the first GetDefault, because the choice made there is kept.
    UseDatabase(std::make_shared<ItemDatabase>(other), "Items/Databases/A");
    const auto first = ItemDatabase::GetDefault();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetItem("Stone"), nullptr);

    runtime.Module<engine::Resources>().Unregister("Items/Databases/A");
    // The same object comes back although its path is no longer registered, so the second call
    // does not depend on what the resources hold now.
    EXPECT_EQ(ItemDatabase::GetDefault(), first);
}

TEST(ItemDatabaseDefault, IsNoneWithoutADatabaseAndFoundOnceOneIsThere) {
    engine::Runtime runtime;
    engine::LogCapture log;
    // Finding nothing must not be remembered as the answer; otherwise the database registered
    // below would never be seen. It is also no error, so nothing is logged.
    EXPECT_EQ(ItemDatabase::GetDefault(), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    runtime.Module<engine::Resources>().Register<ItemDatabase>("Items/Databases/Late", MakeTestDatabase());
    ASSERT_NE(ItemDatabase::GetDefault(), nullptr);
    EXPECT_NE(ItemDatabase::GetDefault()->GetItem("Pistol"), nullptr);
}

TEST_F(ItemsTest, PropertyDefinitionsOutOfRangeOrUnknownAreEmpty) {
    const auto database = ItemDatabase::GetDefault();
    EXPECT_EQ(database->GetPropertyDefinition(1).Name, ItemPropertyNames::FireMode);
    // Two properties are defined, so 1 is the last valid index and 2 is just past the end. A bad
    // index or name gives an empty definition instead of failing, and callers have to ask IsEmpty.
    EXPECT_TRUE(database->GetPropertyDefinition(2).IsEmpty());
    EXPECT_TRUE(database->GetPropertyDefinition(-1).IsEmpty());
    EXPECT_TRUE(database->FindPropertyDefinition("Durability").IsEmpty());
    EXPECT_EQ(database->GetPropertyNames(), (std::vector<std::string>{"Magazine", "FireMode"}));
}

TEST(ItemDatabaseEmpty, HasNoRandomCategoryAndGeneratesNothing) {
    engine::Runtime runtime;
    runtime.Module<engine::Resources>().Register<ItemDatabase>("Items/Databases/Empty",
                                                               std::make_shared<ItemDatabase>());
    // The empty database is still found as the default. With no categories there is nothing to
    // draw from, so the answer is null, and the generator has to cope with that and return null as
    // well.
    EXPECT_EQ(ItemDatabase::GetDefault()->GetRandomCategory(), nullptr);
    ItemGenerator anything;
    anything.Method = ItemGenerator::GenerateMethod::RandomItem;
    EXPECT_EQ(anything.Generate(), nullptr);
}

// The count is held between 1 and the stack size: with Shells at 30 to a stack, -4 becomes 1 and
// 50 becomes 30. The surplus 20 is dropped, not put into a second item.
TEST_F(ItemsTest, ANewItemBoundsItsCountToItsStack) {
    struct Case {
        const char* item;
        int asked;
        int held;
        const char* why;
    };
    const Case cases[] = {
        {"Shells", 0, 1, "nothing asked still makes one"},
        {"Shells", -4, 1, "a negative count makes one"},
        {"Shells", 50, 30, "more than a stack is one full stack"},
        {"Shells", 30, 30, "exactly a stack"},
        {"Pistol", 5, 1, "an item that does not stack is always one"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.item, c.asked)->CurrentInStack(), c.held) << c.why;
    }
}

// Unlike creating an item, setting the count applies no bounds: both 0 and 99 are kept, although
// Shells stack to 30. Code that needs a valid count has to bound it before calling this.
TEST_F(ItemsTest, SettingTheCountWritesItAsItIsAndTellsListeners) {
    SendCounter sent;
    auto item = Make("Shells", 5);
    item->StackChanged.AddListener(Callback<>::Bind(&sent, &SendCounter::Count));
    item->SetCurrentInStack(0);
    EXPECT_EQ(item->CurrentInStack(), 0);
    item->SetCurrentInStack(99);
    EXPECT_EQ(item->CurrentInStack(), 99);
    EXPECT_EQ(sent.count, 2);
}

TEST(ItemPropertyValue, AdjustFloatBoundsTheResultAndAlwaysNotifies) {
    struct Case {
        float current;
        float delta;
        float min;
        float max;
        float expected;
        const char* why;
    };
    // In the last row the bounds are crossed: 4 is below the minimum of 5, so the result is 5.
    // Testing the maximum of 3 first would give 3 instead.
    const Case cases[] = {
        {0.0f, -1.0f, 0.0f, 30.0f, 0.0f, "taking from an empty magazine stays at the bottom"},
        {28.0f, 5.0f, 0.0f, 30.0f, 30.0f, "loading past the top stops there"},
        {10.0f, 0.0f, 0.0f, 30.0f, 10.0f, "a zero change still sets"},
        {40.0f, 0.0f, 0.0f, 30.0f, 30.0f, "bounding alone pulls an overfull value in"},
        {4.0f, 0.0f, 5.0f, 3.0f, 5.0f, "with crossed bounds the lower one is tested first"},
    };
    for (const Case& c : cases) {
        ItemProperty::Value value("Magazine", Float(c.current, 12.0f));
        int sends = 0;
        // Starts at a value no row expects, so a listener that never ran cannot look like a match.
        float seen = -1.0f;
        value.Changed().AddListener(Callback<ItemProperty::Value&>::Keyed(&sends, [&](ItemProperty::Value& v) {
            ++sends;
            // Reads the value during the call, which proves that the new number is stored before
            // listeners are told.
            seen = v.GetFloat().Current();
        }));
        value.AdjustFloat(c.delta, c.min, c.max);
        EXPECT_EQ(value.GetFloat().Current(), c.expected) << c.why;
        // Adjusting moves the current number and leaves the default of 12 alone.
        EXPECT_EQ(value.GetFloat().Default(), 12.0f) << c.why;
        EXPECT_EQ(sends, 1) << c.why;
        EXPECT_EQ(seen, c.expected) << c.why;
    }
}

TEST_F(ItemsTest, SettingTheSameValueStillReachesTheItem) {
    SendCounter sent;
    auto pistol = Make("Pistol");
    pistol->PropertyChanged.AddListener(
        Callback<ItemProperty::Value&>::Keyed(&sent, [&](ItemProperty::Value&) { sent.Count(); }));
    auto magazine = pistol->GetProperty(ItemPropertyNames::Magazine);
    ASSERT_NE(magazine, nullptr);
    // Writes back exactly what is there. No comparison holds the event back, so a listener cannot
    // take a call as proof that the number differs.
    magazine->SetValue(magazine->GetFloat());
    magazine->SetValue(magazine->GetFloat());
    EXPECT_EQ(sent.count, 2);
}

TEST_F(ItemsTest, EachItemHearsOnlyItsOwnPropertyChanges) {
    int heardA = 0;
    int heardB = 0;
    int heardTemplate = 0;
    const auto& templateValue = Data("Pistol").Properties().Item(0);
    // Attached before the items are made, so if copying a value carried its listeners along, the
    // change to a further down would be counted here.
    templateValue->Changed().AddListener(
        Callback<ItemProperty::Value&>::Keyed(&heardTemplate, [&](ItemProperty::Value&) { ++heardTemplate; }));

    auto a = Make("Pistol");
    // The third argument supplies the starting values, so b begins with what a holds now and not
    // with the definition's values.
    auto b = std::make_shared<SaveableItem>(Data("Pistol"), 1, &a->Properties());
    a->PropertyChanged.AddListener(
        Callback<ItemProperty::Value&>::Keyed(&heardA, [&](ItemProperty::Value&) { ++heardA; }));
    b->PropertyChanged.AddListener(
        Callback<ItemProperty::Value&>::Keyed(&heardB, [&](ItemProperty::Value&) { ++heardB; }));

    a->GetProperty(ItemPropertyNames::Magazine)->AdjustFloat(-1.0f, 0.0f, 12.0f);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 0);
    EXPECT_EQ(heardTemplate, 0);
    // Copies, not shared values: b started from a's values and keeps its own.
    EXPECT_EQ(a->GetProperty(ItemPropertyNames::Magazine)->GetFloat().Current(), 11.0f);
    EXPECT_EQ(b->GetProperty(ItemPropertyNames::Magazine)->GetFloat().Current(), 12.0f);
    EXPECT_EQ(templateValue->GetFloat().Current(), 12.0f);
}

TEST_F(ItemsTest, AValueKeptPastItsItemNoLongerCallsIt) {
    std::shared_ptr<ItemProperty::Value> magazine;
    {
        auto pistol = Make("Pistol");
        // Sharing ownership keeps the value alive after the pistol is destroyed. The item
        // therefore has to detach its forwarder when it goes, or the next change would call into a
        // dead object.
        magazine = pistol->GetProperty(ItemPropertyNames::Magazine);
    }
    // The item is gone; under the sanitizers a stale forwarder would show here.
    magazine->AdjustFloat(-1.0f, 0.0f, 12.0f);
    EXPECT_EQ(magazine->GetFloat().Current(), 11.0f);
}

TEST_F(ItemsTest, ARestoredItemForwardsItsValuesEvenWhenItsNameIsUnknown) {
    struct Case {
        const char* name;
        bool logsError;
    };
    for (const Case c : {Case{"Pistol", false}, Case{"Blunderbuss", true}}) {
        engine::LogCapture log;
        // In these nested braces a list made up of name and value pairs becomes an object, and the
        // extra braces around it make an array, so "properties" is an array holding one object.
        const auto stored = nlohmann::json{
            {"name", c.name}, {"count", 1}, {"properties", {{{"name", "Magazine"}, {"current", 3}, {"default", 12}}}}};
        SaveableItemReadResult read = SaveableItemFromJson(stored);
        // An unknown name is still a successful read; it shows up as a logged error and not as a
        // failed result, so a stored item is not lost when its definition is missing.
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.name) > 0, c.logsError) << c.name;

        SendCounter sent;
        read.item->PropertyChanged.AddListener(
            Callback<ItemProperty::Value&>::Keyed(&sent, [&](ItemProperty::Value&) { sent.Count(); }));
        auto magazine = read.item->GetProperty("Magazine");
        ASSERT_NE(magazine, nullptr);
        // The stored 3 is what counts, not the 12 a new Pistol starts with. For Blunderbuss there
        // is no definition, so the property can come only from the stored data.
        EXPECT_EQ(magazine->GetFloat(), Float(3.0f, 12.0f));
        magazine->AdjustFloat(1.0f, 0.0f, 12.0f);
        EXPECT_EQ(sent.count, 1) << c.name;
        // Goes full circle: 3 plus 1 is written back as 4 in the same place it was read from.
        EXPECT_EQ(SaveableItemToJson(*read.item)["properties"][0]["current"], 4.0f);
    }
}

TEST(ItemDatabaseDocument, ABrokenDocumentIsReportedNotThrown) {
    // This text is valid JSON whose category has no name, while the one further down is not JSON
    // at all. Both have to come back as a failed result.
    ItemDatabaseReadResult read = ReadItemDatabase(R"({"categories": [{"items": []}]})", {});
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("item database"), std::string::npos);
    EXPECT_FALSE(ReadItemDatabase("{not json", {}));
}

// Numbers are range-checked before they become an int or a float: 1e100
// cast to int is undefined behaviour, not a large stack.
TEST(ItemDatabaseDocument, ANumberOutOfRangeIsRefusedNamingItsField) {
    struct Case {
        const char* why;
        const char* item;
        const char* names;
    };
    // Each last column is a piece of the error text that names the field and shows the offending
    // value. 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0, so it has
    // to be checked while still wide. 2.5 is refused, not rounded.
    const Case cases[] = {
        {"a stack size beyond int", R"({"name": "Rounds", "stackSize": 1e100})", "'Rounds': 'stackSize' is 1e+100"},
        {"a stack size beyond 32 bits", R"({"name": "Rounds", "stackSize": 4294967296})", "'stackSize' is 4294967296"},
        {"a stack of none", R"({"name": "Rounds", "stackSize": 0})", "'stackSize' is 0"},
        {"a fractional stack", R"({"name": "Rounds", "stackSize": 2.5})", "'stackSize' is 2.5"},
        {"a property beyond float",
         R"({"name": "Pistol", "properties": [{"name": "Magazine", "current": 1e300}]})",
         "property 'Magazine': 'current' is 1e+300"},
        {"a property default that is a text",
         R"({"name": "Pistol", "properties": [{"name": "Magazine", "default": "full"}]})", "'default' is \"full\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ItemDatabaseReadResult read =
            ReadItemDatabase(std::string(R"({"categories": [{"name": "Guns", "items": [)") + c.item + "]}]}", {});
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find(c.names), std::string::npos) << read.error;
    }
    // Stored counts are treated more strictly than counts asked for in code: -3 is refused here,
    // while making a new item with -4 gives one.
    const SaveableItemReadResult item = SaveableItemFromJson(nlohmann::json::parse(R"({"name": "Rounds", "count": -3})"));
    EXPECT_FALSE(item);
    EXPECT_NE(item.error.find("'count' is -3"), std::string::npos) << item.error;
}

TEST(ItemDatabaseDocument, DefinitionsTakeTheirCategoryAndLinks) {
    int worldObjects = 0;
    ItemAssetLinks links;
    // Called once for each definition read, which makes 2 for Pistol and Rounds. The name must
    // already be set by then, because the template's name is built from it.
    links.WorldObject = [&](const ItemData& item) {
        ++worldObjects;
        return std::make_shared<engine::Template>("Pickup " + item.Name(), [](engine::GameObject&) {});
    };
    ItemDatabaseReadResult read = ReadItemDatabase(R"({"properties": ["Magazine"], "categories": [
        {"name": "Guns", "items": [{"name": "Pistol", "descriptions": ["Small."],
                                    "properties": [{"name": "Magazine", "current": 12}]}]},
        {"name": "Ammo", "items": [{"name": "Rounds", "stackSize": 10}]}]})",
                                                   links);
    ASSERT_TRUE(read) << read.error;
    const ItemData* pistol = read.database->GetItem("Pistol");
    ASSERT_NE(pistol, nullptr);
    // The item names no category itself; it takes that of the group it is listed in.
    EXPECT_EQ(pistol->Category(), "Guns");
    // No stack size was given, so the item falls back to 1 and does not stack.
    EXPECT_EQ(pistol->StackSize(), 1);
    EXPECT_EQ(pistol->Descriptions().Item(0).Description, "Small.");
    EXPECT_EQ(pistol->Properties().Item(0)->GetFloat(), Float(12.0f));
    EXPECT_EQ(read.database->GetItem("Rounds")->StackSize(), 10);
    EXPECT_EQ(worldObjects, 2);
    EXPECT_EQ(pistol->WorldObject()->Name(), "Pickup Pistol");
}

}  // namespace
}  // namespace Kestrel::testing
