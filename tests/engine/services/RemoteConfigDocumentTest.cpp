/*
 * Covers the text side of remote config: reading a downloaded document, turning a value into a
 * number or text, and writing and reading the stored copy. The two readers differ in how strict
 * they are. A download has to be one JSON object or it is refused, with unusable values skipped by
 * name. A stored copy is repaired part by part, and the notes in mended tell what was set back.
 * Both results convert to false when the whole text is refused.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/RemoteConfigDocument.h"

namespace engine {
namespace {

using Json = nlohmann::json;

TEST(RemoteConfigDocumentTest, KeepsTextsNumbersAndBooleansAndLeavesOutTheRestByName) {
    // One key is a character too long and the other exactly at the limit, so both sides of the
    // boundary are tested.
    const std::string longKey(RemoteConfigMaximumKeyLength + 1, 'k');
    const std::string longestKey(RemoteConfigMaximumKeyLength, 'k');
    const RemoteConfigDocument read = ReadRemoteConfigDocument(
        R"({"text":"yes","number":2.5,"whole":7,"flag":false,"list":[1],"object":{"a":1},"nothing":null,"":"x",)"
        R"("line\nbreak\u001b[2J":[],")" + longKey + R"(":1,")" + longestKey + R"(":1})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.values, Json::parse(R"({"text":"yes","number":2.5,"whole":7,"flag":false,")" + longestKey + R"(":1})"));
    // Keys from outside reach the log printable and short: no line break or
    // terminal escape of theirs gets through. (In the document's key order.)
    const std::vector<std::string> skipped{"", std::string(40, 'k') + "...", "line?break?[2J", "list", "nothing",
                                           "object"};
    EXPECT_EQ(read.skipped, skipped);
}

TEST(RemoteConfigDocumentTest, TextThatIsNotAnObjectIsRefusedWhole) {
    // The last text has the right form, but 1e400 is too large for a double.
    for (const char* text : {"", "[1,2,3]", "\"text\"", "7", "{\"a\":", "{\"a\":1} trailing", "{\"a\":1e400}"}) {
        SCOPED_TRACE(text);
        const RemoteConfigDocument read = ReadRemoteConfigDocument(text);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.values.empty());
    }
}

TEST(RemoteConfigDocumentTest, AValueReadsAsANumberOnlyWhenItIsOneOrATextWhollyOne) {
    struct Case {
        Json value;
        std::optional<double> number;
        std::string text;
    };
    // The third column is the plain text: a string comes without the quotes that dump would add,
    // numbers and booleans as JSON writes them. A leading space, a trailing letter, inf, nan and
    // an overflowing 1e400 all keep a text from being a number.
    const Case cases[] = {
        {3.9, 3.9, "3.9"},
        {"3.9", 3.9, "3.9"},
        {"-2", -2.0, "-2"},
        {"1e3", 1000.0, "1e3"},
        {7, 7.0, "7"},
        {" 3", std::nullopt, " 3"},
        {"3x", std::nullopt, "3x"},
        {"", std::nullopt, ""},
        {"inf", std::nullopt, "inf"},
        {"nan", std::nullopt, "nan"},
        {"1e400", std::nullopt, "1e400"},
        {true, std::nullopt, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(RemoteConfigNumber(c.value), c.number);
        EXPECT_EQ(RemoteConfigText(c.value), c.text);
    }
}

TEST(RemoteConfigDocumentTest, AStoredCopyReadsBackAsItWasWritten) {
    // fetched and active differ, so parts swapped on the way would show. activated is false
    // because a fresh copy has it true, and a flag that got lost would otherwise go unnoticed.
    StoredRemoteConfig stored;
    stored.info = {RemoteFetchStatus::Failure, 1767000000000, "the server answered HTTP 500"};
    stored.fetched = Json::parse(R"({"remote_ad_value":5.5,"count":"7"})");
    stored.active = Json::parse(R"({"remote_ad_value":3,"on":true})");
    stored.activated = false;
    const StoredRemoteConfigRead read = ReadStoredRemoteConfig(WriteStoredRemoteConfig(stored));
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(read.mended.empty());
    EXPECT_TRUE(read.stored == stored);

    // An older file without some parts keeps their fresh values, and says nothing.
    const StoredRemoteConfigRead older = ReadStoredRemoteConfig(R"({"active":{"count":7}})");
    ASSERT_TRUE(older);
    EXPECT_TRUE(older.mended.empty());
    EXPECT_TRUE(older.stored.activated);
    EXPECT_EQ(older.stored.info.lastFetchStatus, RemoteFetchStatus::NoFetchYet);
    EXPECT_EQ(older.stored.active, Json::parse(R"({"count":7})"));
}

// A damaged copy in the data folder used to throw out of the read (a flag
// that is not a boolean) or hand on times that overflow the clock (the cache
// age, the activation's log line) and values of any kind; each part is now
// checked on its own and the rest kept.
TEST(RemoteConfigDocumentTest, EachDamagedPartOfAStoredCopyIsSetBackAndTheRestKept) {
    struct Case {
        const char* why;
        std::string text;
        std::size_t notes;
    };
    // Has no braces of its own: each case puts its damaged part in front and closes the object
    // after it.
    const std::string good = R"("status":"success","active":{"count":7})";
    const Case cases[] = {
        {"a flag that is not a boolean", R"({"activated":"yes",)" + good + "}", 1},
        {"the earliest 64-bit time", R"({"fetch_time_ms":-9223372036854775808,)" + good + "}", 1},
        {"a time below 0", R"({"fetch_time_ms":-1,)" + good + "}", 1},
        {"a time past what the clock holds", R"({"fetch_time_ms":9000000000000000,)" + good + "}", 1},
        {"a time past 64 bits", R"({"fetch_time_ms":18446744073709551615,)" + good + "}", 1},
        {"a time that is not whole", R"({"fetch_time_ms":1.5,)" + good + "}", 1},
        {"values of other kinds", R"({"fetched":{"list":[1],"n":2},)" + good + "}", 1},
        {"parts of the wrong kinds", R"({"fetched":[],"failure":7,"activated":null,)" + good + "}", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const StoredRemoteConfigRead read = ReadStoredRemoteConfig(c.text);
        // A damaged part does not fail the read; it adds a note. The last case has three, for
        // fetched, failure and activated.
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.mended.size(), c.notes);
        EXPECT_EQ(read.stored.info.lastFetchStatus, RemoteFetchStatus::Success) << "the good parts are kept";
        EXPECT_EQ(read.stored.active, Json::parse(R"({"count":7})"));
        EXPECT_EQ(read.stored.info.fetchTimeMs, 0);
        EXPECT_TRUE(read.stored.activated);
        EXPECT_TRUE(read.stored.info.failure.empty());
        for (const auto& [key, value] : read.stored.fetched.items()) {
            // nlohmann counts null as a primitive, so it has to be ruled out separately.
            EXPECT_TRUE(value.is_primitive() && !value.is_null()) << key;
        }
    }
    // Taken from the clock because its range depends on the platform. With 64-bit nanoseconds it
    // ends near 9.2e12 ms. The cast drops the part below a millisecond, so latest still fits and
    // latest + 1 does not.
    const std::int64_t latest =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::duration::max()).count();
    const auto timeOf = [](std::int64_t ms) {
        return ReadStoredRemoteConfig(R"({"fetch_time_ms":)" + std::to_string(ms) + "}").stored.info.fetchTimeMs;
    };
    EXPECT_EQ(timeOf(latest), latest) << "the latest time the clock holds is kept";
    EXPECT_EQ(timeOf(latest + 1), 0);
    EXPECT_EQ(ReadStoredRemoteConfig(R"({"status":"pending"})").stored.info.lastFetchStatus,
              RemoteFetchStatus::NoFetchYet)
        << "a fetch still pending when the file was written never finished";
    EXPECT_FALSE(ReadStoredRemoteConfig("not json at all"));
}

// A failure text naming a URL given in another encoding used to throw out of
// the write, and so out of the fetch's answer.
TEST(RemoteConfigDocumentTest, AFailureTextThatIsNotUtf8IsWrittenWithItsBadBytesReplaced) {
    StoredRemoteConfig stored;
    // The lone byte e9 announces a three-byte UTF-8 sequence, but a dot follows, so the text is
    // malformed.
    stored.info = {RemoteFetchStatus::Failure, 0, "Could not resolve host: caf\xe9.example"};
    std::string written;
    ASSERT_NO_THROW(written = WriteStoredRemoteConfig(stored));
    const StoredRemoteConfigRead read = ReadStoredRemoteConfig(written);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.stored.info.lastFetchStatus, RemoteFetchStatus::Failure);
    // The bytes ef bf bd are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(read.stored.info.failure, "Could not resolve host: caf\xef\xbf\xbd.example");
}

}  // namespace
}  // namespace engine
