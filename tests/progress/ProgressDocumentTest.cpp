/*
 * Pins how a progress document is turned into JSON, read back and brought up to date. The write
 * tests compare text, the read tests feed hand-made JSON to ProgressJson::Read and look at the
 * Outcome, and the upgrade tests chain both: read a stored text, move the document out, call
 * Upgrade on it. A default-constructed DataManager is the yardstick throughout, since reading
 * starts from it and Upgrade fills gaps from it. Changing a default there therefore moves the
 * expected values of several tests at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "progress/DataManager.h"
#include "progress/ProgressJson.h"

namespace Kestrel {
namespace {

// Pastes name and status in without escaping, so neither may hold a quote or a backslash. The key
// order is part of the result, because the caller compares whole texts rather than parsed values.
std::string FreshGunJson(const char* name, const char* status) {
    return std::string("{\"gunName\":\"") + name + "\",\"gunStatus\":\"" + status +
           "\",\"skinStatus\":[true,false,false,false,false,false],\"currentSkinEquipped\":0}";
}

// Compares the complete text, so the order and exact spelling of each key count. Renaming a key,
// TotalLevelsUnlocedChapter2 included, fails here, and under the new name a stored value would no
// longer be found.
TEST(ProgressDocumentTest, AFreshDocumentHasThisExactJsonForm) {
    const std::string expected =
        "{\"TotalLevelsUnlockedChapter1\":\"1\",\"TotalLevelsUnlocedChapter2\":\"1\","
        "\"TotalLevelsUnlockedChapter3\":\"1\",\"TotalLevelsUnlockedChapter4\":\"1\","
        "\"UserCurrentCoins\":\"0\",\"UserCurrentGems\":\"0\",\"gunInfo\":[" +
        FreshGunJson("Pistol", "Unlocked") + "," + FreshGunJson("Revolver", "0") + "," + FreshGunJson("Uzi", "0") +
        "," + FreshGunJson("Shotgun", "0") + "," + FreshGunJson("AK47", "0") + "," + FreshGunJson("M4", "0") + "," +
        FreshGunJson("Sniper", "0") + "," + FreshGunJson("Minigun", "0") + "]}";
    EXPECT_EQ(ProgressJson::Write(DataManager()), expected);
}

// The three optional members are written as null; they are neither left out nor turned into an
// empty text or list. The reader can then tell a missing list from an empty one.
TEST(ProgressDocumentTest, MissingTextsAreWrittenAsNull) {
    DataManager document;
    document.gunInfo[3].gunName.reset();
    document.gunInfo[3].gunStatus.reset();
    document.gunInfo[3].skinStatus.reset();
    const std::string json = ProgressJson::Write(document);
    EXPECT_NE(json.find("{\"gunName\":null,\"gunStatus\":null,\"skinStatus\":null,\"currentSkinEquipped\":0}"),
              std::string::npos);
}

TEST(ProgressDocumentTest, WrittenDocumentsReadBackEqual) {
    DataManager document;
    document.UserCurrentCoins = "98765";
    document.TotalLevelsUnlocedChapter2 = "11";
    document.gunInfo[2].gunStatus = "Unlocked";
    document.gunInfo[2].gunName = "Uzi \xe2\x80\x94 \xe9\xbb\x92";  // non-ASCII survives
    // Eight flags where a fresh gun has six: reading keeps the stored length. The equipped skin 6
    // is a valid index only because of that, since eight flags allow 0 to 7.
    document.gunInfo[2].skinStatus = std::vector<bool>{true, true, false, true, false, false, true, false};
    document.gunInfo[2].currentSkinEquipped = 6;

    const Outcome<DataManager> back = ProgressJson::Read(ProgressJson::Write(document));
    // ASSERT rather than EXPECT, so the test ends here with the reader's message instead of going
    // on to a value that a failed Outcome does not have.
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), document);
}

TEST(ProgressDocumentTest, ReadingStartsFromTheFreshDocument) {
    // Mixes a usable text, a null and a key the document does not know. The unknown key does not
    // make the read fail.
    const Outcome<DataManager> read = ProgressJson::Read(
        "{\"UserCurrentCoins\":\"500\",\"UserCurrentGems\":null,\"SomethingNewer\":[1,2]}");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const DataManager fresh;
    EXPECT_EQ(read.Value().UserCurrentCoins, "500");
    EXPECT_EQ(read.Value().UserCurrentGems, fresh.UserCurrentGems) << "null keeps the fresh count";
    EXPECT_EQ(read.Value().TotalLevelsUnlockedChapter3, fresh.TotalLevelsUnlockedChapter3) << "missing keeps it";
    EXPECT_EQ(read.Value().gunInfo, fresh.gunInfo) << "no stored guns: the fresh guns stay";
}

TEST(ProgressDocumentTest, AStoredGunListReplacesTheFreshOneAndItsEntriesStartEmpty) {
    const Outcome<DataManager> read =
        ProgressJson::Read("{\"gunInfo\":[{\"gunStatus\":\"Unlocked\"},{\"currentSkinEquipped\":2}]}");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const std::vector<GunInfo>& guns = read.Value().gunInfo;
    ASSERT_EQ(guns.size(), 2u);
    // Entry 0 does not inherit the name "Pistol" from the fresh gun in the same place. Filling in
    // by place happens in Upgrade, and only for guns that are absent from the list.
    EXPECT_EQ(guns[0].gunName, std::nullopt);
    EXPECT_EQ(guns[0].gunStatus, "Unlocked");
    EXPECT_EQ(guns[0].skinStatus, std::nullopt);
    EXPECT_EQ(guns[1].gunStatus, std::nullopt);
    EXPECT_EQ(guns[1].currentSkinEquipped, 2);
}

TEST(ProgressDocumentTest, TextThatIsNotADocumentIsRefused) {
    struct Case {
        const char* why;
        const char* text;
    };
    // In the last row 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte. This
    // spoils the whole document, unlike a well-formed text with an unusable value, which costs
    // just its own field.
    const Case cases[] = {
        {"not JSON at all", "\x8f\x12garbage"},
        {"cut off", "{\"UserCurrentCoins\":\"5"},
        {"JSON, but not an object", "[1,2,3]"},
        {"ill-formed UTF-8 in a text", "{\"UserCurrentCoins\":\"\xc3\x28\"}"},
    };
    for (const Case& c : cases) {
        const Outcome<DataManager> read = ProgressJson::Read(c.text);
        EXPECT_FALSE(read.Ok()) << c.why;
        EXPECT_FALSE(read.Error().empty()) << c.why;
    }
}

// One field that cannot be read keeps its fresh value and is named; the
// gems beside it (and every other field) are kept.
TEST(ProgressDocumentTest, AFieldThatCannotBeReadKeepsItsFreshValueAndTheRestIsKept) {
    // The fields text is spliced into an object that already holds the gems, so it has no braces
    // and no leading comma. The named text is the start of the expected message, not necessarily
    // all of it.
    struct Case {
        const char* why;
        std::string fields;  // besides "UserCurrentGems":"12"
        const char* named;
        std::function<void(const DataManager&)> check;
    };
    // The check lambdas capture this by reference, so it has to be declared before the table and
    // outlive it.
    const DataManager fresh;
    const Case cases[] = {
        {"a count as a JSON number, not a text", "\"UserCurrentCoins\":5", "'UserCurrentCoins' is not a text",
         [&](const DataManager& d) { EXPECT_EQ(d.UserCurrentCoins, fresh.UserCurrentCoins); }},
        {"a count that is not a number", "\"UserCurrentCoins\":\"abc\"", "'UserCurrentCoins' holds 'abc'",
         [&](const DataManager& d) { EXPECT_EQ(d.UserCurrentCoins, fresh.UserCurrentCoins); }},
        {"a count beyond 32 bits", "\"TotalLevelsUnlocedChapter2\":\"99999999999\"",
         "'TotalLevelsUnlocedChapter2' holds '99999999999', not a 32-bit whole number",
         [&](const DataManager& d) { EXPECT_EQ(d.TotalLevelsUnlocedChapter2, fresh.TotalLevelsUnlocedChapter2); }},
        {"gunInfo not a list: the fresh guns stay", "\"gunInfo\":{}", "'gunInfo' is not a list of guns",
         [&](const DataManager& d) { EXPECT_EQ(d.gunInfo, fresh.gunInfo); }},
        {"a gun that is not an object", "\"gunInfo\":[\"Pistol\",{\"gunName\":\"Rifle\"}]", "'gunInfo[0]' is not a gun",
         [&](const DataManager& d) {
             // The unusable entry still takes up its place: two entries in, two guns out, and
             // "Rifle" stays at index 1. Dropping the entry would shift later guns onto other
             // places. An ASSERT inside a lambda leaves only the lambda, not the test.
             ASSERT_EQ(d.gunInfo.size(), 2u);
             EXPECT_EQ(d.gunInfo[1].gunName, "Rifle");
         }},
        {"a skin flag that is not a bool", "\"gunInfo\":[{\"gunName\":\"P\",\"skinStatus\":[true,1]}]",
         "'gunInfo[0].skinStatus' is not a list of flags",
         [&](const DataManager& d) {
             ASSERT_EQ(d.gunInfo.size(), 1u);
             EXPECT_EQ(d.gunInfo[0].gunName, "P");
             // One unusable flag costs the whole list, so [true,1] gives no list rather than
             // {true}. The gun's name beside it is kept.
             EXPECT_EQ(d.gunInfo[0].skinStatus, std::nullopt);
         }},
        {"an equipped skin that is not whole", "\"gunInfo\":[{\"currentSkinEquipped\":1.5}]",
         "'gunInfo[0].currentSkinEquipped' is not a 32-bit whole number",
         [&](const DataManager& d) { EXPECT_EQ(d.gunInfo.at(0).currentSkinEquipped, 0); }},
        {"an equipped skin beyond 32 bits", "\"gunInfo\":[{\"currentSkinEquipped\":4294967296}]",
         "'gunInfo[0].currentSkinEquipped'", [&](const DataManager& d) { EXPECT_EQ(d.gunInfo.at(0).currentSkinEquipped, 0); }},
        {"a name that is a number", "\"gunInfo\":[{\"gunName\":7,\"gunStatus\":\"Unlocked\"}]",
         "'gunInfo[0].gunName' is not a text",
         [&](const DataManager& d) { EXPECT_EQ(d.gunInfo.at(0).gunStatus, "Unlocked"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> unread;
        const Outcome<DataManager> read = ProgressJson::Read("{\"UserCurrentGems\":\"12\"," + c.fields + "}", &unread);
        ASSERT_TRUE(read.Ok()) << read.Error();
        EXPECT_EQ(read.Value().UserCurrentGems, "12");
        // Exactly one message per row: a field that fails must not also make its gun or the whole
        // list count as unread.
        ASSERT_EQ(unread.size(), 1u);
        // rfind with position 0 matches only at the start of the text, so this is a "starts with"
        // test. It matters most for the equipped skin 4294967296: cut down to 32 bits that number
        // is 0, the same as the fresh value, so the value check alone could not tell a refusal
        // from a silent wrap.
        EXPECT_EQ(unread[0].rfind(c.named, 0), 0u) << unread[0];
        c.check(read.Value());
    }
}

// Gives the expected lists a type that compares with an optional list. The parentheses of the call
// also keep the commas of the braces from splitting the arguments of EXPECT_EQ.
std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

// With true, two unowned flags are appended to a list that exists: six become eight, three become
// five, and a gun without a list stays without one. With false, every gun gets the fresh six
// flags, whatever it had before.
TEST(ProgressDocumentTest, InitSkinListsMakesFreshListsOrExtendsTheExistingOnes) {
    DataManager document;
    document.gunInfo[1].skinStatus = Flags({true, true, true});
    document.gunInfo[2].skinStatus.reset();

    document.InitSkinLists(true);
    EXPECT_EQ(document.gunInfo[0].skinStatus, Flags({true, false, false, false, false, false, false, false}));
    EXPECT_EQ(document.gunInfo[1].skinStatus, Flags({true, true, true, false, false}));
    EXPECT_EQ(document.gunInfo[2].skinStatus, std::nullopt);

    document.InitSkinLists(false);
    for (const GunInfo& gun : document.gunInfo) {
        EXPECT_EQ(gun.skinStatus, Flags({true, false, false, false, false, false}));
    }
}

// The upgrade of a stored document: gun 0's list picks the layout; then the
// document is made whole so readers can index it without checks.
TEST(ProgressDocumentTest, UpgradeBringsStoredDocumentsUpToDate) {
    // The number of rows in skins doubles as the expected number of guns after the upgrade, and
    // equipped must be equally long because both are read with the same index.
    struct Case {
        const char* why;
        std::string json;
        bool changes;
        std::vector<std::vector<bool>> skins;  // expected per gun
        std::vector<std::int32_t> equipped;    // expected per gun
    };
    const std::vector<bool> fresh = {true, false, false, false, false, false};
    const std::string four = "[true,false,true,false]";
    const std::string six = "[true,false,false,true,false,false]";
    // The skins text goes in as raw JSON, so "null" becomes a JSON null and not a text.
    auto gun = [](const std::string& skins, int equipped) {
        return "{\"gunName\":\"g\",\"gunStatus\":\"0\",\"skinStatus\":" + skins +
               ",\"currentSkinEquipped\":" + std::to_string(equipped) + "}";
    };
    auto doc = [](const std::vector<std::string>& entries) {
        std::string list;
        // The comma goes before each entry except the first, which finds the list still empty.
        for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
        return "{\"gunInfo\":[" + list + "]}";
    };
    auto guns = [&](const std::string& skins, int count) {
        return doc(std::vector<std::string>(static_cast<std::size_t>(count), gun(skins, 0)));
    };
    const std::vector<bool> fourExtended = {true, false, true, false, false, false};
    const std::string five = "[true,false,false,false,true]";
    // Growth is by two flags, not up to a fixed length: five become seven, one more than a fresh
    // gun has.
    const std::vector<bool> fiveExtended = {true, false, false, false, true, false, false};
    const std::vector<bool> sixMarked = {true, false, false, true, false, false};

    // In the last row, with six flags, 6 is one past the end and -1 is below the start, so both go
    // to 0, while 5 is the last valid index and stays. In the row where gun 0 has no list, the
    // equipped skin 3 survives the reset because it still fits the six fresh flags.
    const Case cases[] = {
        {"an older file with 4 flags per gun grows to 6 on every gun", guns(four, 8), true,
         std::vector<std::vector<bool>>(8, fourExtended), std::vector<std::int32_t>(8, 0)},
        // Five is the last count that is extended: one past the row above it.
        {"an older file with 5 flags per gun grows by 2 on every gun", guns(five, 8), true,
         std::vector<std::vector<bool>>(8, fiveExtended), std::vector<std::int32_t>(8, 0)},
        {"a current file with 6 flags is left alone", guns(six, 8), false,
         std::vector<std::vector<bool>>(8, sixMarked), std::vector<std::int32_t>(8, 0)},
        {"no lists at all: every gun gets a fresh list", guns("null", 8), true,
         std::vector<std::vector<bool>>(8, fresh), std::vector<std::int32_t>(8, 0)},
        {"gun 0 without a list resets every gun's list, as stored files expect",
         doc({gun("null", 0), gun(six, 3), gun(six, 0), gun(six, 0), gun(six, 0), gun(six, 0), gun(six, 0),
              gun(six, 0)}),
         true, std::vector<std::vector<bool>>(8, fresh), {0, 3, 0, 0, 0, 0, 0, 0}},
        {"a short gun list is completed with fresh guns", guns(six, 3), true,
         {sixMarked, sixMarked, sixMarked, fresh, fresh, fresh, fresh, fresh}, std::vector<std::int32_t>(8, 0)},
        {"an empty gun list becomes the fresh guns", "{\"gunInfo\":[]}", true,
         std::vector<std::vector<bool>>(8, fresh), std::vector<std::int32_t>(8, 0)},
        {"a later gun without a list gets a fresh one; the others keep theirs",
         doc({gun(six, 0), gun("null", 0), gun(six, 0), gun(six, 0), gun(six, 0), gun(six, 0), gun(six, 0),
              gun(six, 0)}),
         true, {sixMarked, fresh, sixMarked, sixMarked, sixMarked, sixMarked, sixMarked, sixMarked},
         std::vector<std::int32_t>(8, 0)},
        {"an equipped skin past its list, or below 0, goes back to 0",
         doc({gun(six, 6), gun(six, -1), gun(six, 5), gun(six, 0), gun(six, 0), gun(six, 0), gun(six, 0),
              gun(six, 0)}),
         true, std::vector<std::vector<bool>>(8, sixMarked), {0, 0, 5, 0, 0, 0, 0, 0}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Outcome<DataManager> read = ProgressJson::Read(c.json);
        ASSERT_TRUE(read.Ok()) << read.Error();
        DataManager document = std::move(read).Value();

        EXPECT_EQ(document.Upgrade(), c.changes);
        // Stops before the loop if the counts differ, since the loop indexes the guns by the
        // expected size.
        ASSERT_EQ(document.gunInfo.size(), c.skins.size());
        for (std::size_t i = 0; i < c.skins.size(); ++i) {
            EXPECT_EQ(document.gunInfo[i].skinStatus, c.skins[i]) << "gun " << i;
            EXPECT_EQ(document.gunInfo[i].currentSkinEquipped, c.equipped[i]) << "gun " << i;
        }
        // Upgrade must settle in one pass. Otherwise lists would grow with each call: four flags
        // become six, and six must then count as current, just as the seven made from five must.
        EXPECT_FALSE(document.Upgrade()) << "a second pass finds nothing to do";
    }
}

TEST(ProgressDocumentTest, CompletedGunsAreTheFreshGunsOfTheirPlace) {
    DataManager document;
    // Keeps the Pistol and the Revolver, so the guns from index 2 on have to be supplied. Index 2
    // must become the Uzi again, not a copy of the first fresh gun.
    document.gunInfo.resize(2);
    ASSERT_TRUE(document.Upgrade());
    const DataManager fresh;
    for (std::size_t i = 2; i < DataManager::GunCount; ++i) EXPECT_EQ(document.gunInfo[i], fresh.gunInfo[i]);
}

// The whole text has to be the number. Leading spaces, a plus sign and trailing letters are
// refused, where strtol would accept them, and 2147483648 is refused as one past the largest
// 32-bit value.
TEST(ProgressDocumentTest, NumbersParseOnlyWhenWholeAnd32Bit) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},          {"1250", 1250}, {"-40", -40},          {"2147483647", 2147483647},
        {"2147483648", std::nullopt},      {"", std::nullopt},    {"12a", std::nullopt},
        {" 5", std::nullopt},              {"+5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DataManager::ParseNumber(c.text), c.value) << "'" << c.text << "'";
    // The smallest 32-bit value is written as a subtraction because the literal 2147483648 does
    // not fit a 32-bit int before the minus is applied.
    EXPECT_EQ(DataManager::ParseNumber(DataManager::FormatNumber(-2147483647 - 1)), -2147483647 - 1);
}

}  // namespace
}  // namespace Kestrel
