/*
 * Exercises the encrypted file store on a real temporary folder: saving and loading, the choice of
 * folder, the fallbacks, and what is left on disk after damage or a failed save. The store is
 * static, so the fixture resets it around each test and points it at that test's own folder. The
 * tests damage files directly on disk and then go back through Load. Many count logged errors as
 * well as results, because a fallback by itself does not show why it was given.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "engine/log/Log.h"
#include "progress/Base64.h"
#include "progress/SaveCipher.h"
#include "progress/SaveFileStore.h"
#include "progress/StoreSettings.h"

namespace Kestrel {
namespace {

using Testing::ReadFile;
using Testing::WriteFile;
namespace fs = std::filesystem;

// A fixed pair keeps the cipher text, and so what each tampering does, the
// same whatever the build's or the environment's default is.
const std::string_view Password = "store-test";
const Bytes Salt = {10, 20, 30, 40, 50, 60, 70, 80};
// Has to encrypt to more than one block, since one test changes the first byte and relies on the
// last block staying whole. The two-byte letter shows that bytes, not characters, are preserved.
const std::string Document = "{\"UserCurrentCoins\":\"1250\",\"gunName\":\"Fusil \xc3\xa0 pompe\"}";

class SaveFileStoreTest : public Testing::DataFolderTest {
protected:
    void SetUp() override {
        // The base goes first: it creates the folder used on the next line and resets the store,
        // which would undo a folder set earlier.
        DataFolderTest::SetUp();
        SaveFileStore::SetFolder(m_DataFolder.string());
    }

public:  // the damage table's steps use these

    // The name is joined straight onto the folder text, with no separator added here. A folder
    // must be set, because the optional is dereferenced unchecked.
    fs::path FileOf(const std::string& name) const { return *SaveFileStore::GetFolder() + name; }

    // Counts decoded bytes, not characters in the file: Base64 spends four characters on three
    // bytes.
    std::size_t CipherSize(const std::string& name) const {
        return Base64::Decode(ReadFile(FileOf(name))).Value().size();
    }

    // Changes one byte of the stored cipher text (counted from its start) and
    // writes the file back as valid Base64, so only the cipher sees the damage.
    void FlipCipherByte(const std::string& name, std::size_t index) {
        Bytes cipher = Base64::Decode(ReadFile(FileOf(name))).Value();
        ASSERT_LT(index, cipher.size());
        // XOR with a value other than zero changes the byte whatever it was, so the damage is
        // certain.
        cipher[index] ^= 0x5a;
        WriteFile(FileOf(name), Base64::Encode(cipher));
    }
};

TEST_F(SaveFileStoreTest, SavedTextLoadsBackUnchangedAsOneLineOfBase64) {
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, Password, Salt));

    const std::string stored = ReadFile(FileOf("progress.dat"));
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    EXPECT_TRUE(Base64::Decode(stored).Ok());
    EXPECT_EQ(SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt), Document);
}

TEST_F(SaveFileStoreTest, DefaultPasswordAndSaltRoundTripNonAsciiText) {
    const std::string text = "\xe3\x82\xbe\xe3\x83\xb3\xe3\x83\x93 \xd0\xb7\xd0\xbe\xd0\xbc\xd0\xb1\xd0\xb8";
    // Neither call passes a password or salt, so this works only while Save and Load fall back to
    // the same pair.
    ASSERT_TRUE(SaveFileStore::Save("notes", text));
    EXPECT_EQ(SaveFileStore::Load("notes"), text);
}

TEST_F(SaveFileStoreTest, NamesWithFoldersCreateThoseFolders) {
    ASSERT_TRUE(SaveFileStore::Save("slots/one/progress.dat", Document, Password, Salt));
    EXPECT_TRUE(fs::is_regular_file(FileOf("slots/one/progress.dat")));
    EXPECT_EQ(SaveFileStore::Load("slots/one/progress.dat", std::nullopt, Password, Salt), Document);
}

TEST_F(SaveFileStoreTest, SetFolderAppendsTheSuffixOnceAndCreatesTheFolder) {
    const std::string plain = (m_DataFolder / "a").string();
    SaveFileStore::SetFolder(plain);
    EXPECT_EQ(SaveFileStore::GetFolder(), plain + StoreSettings::FolderSuffix);
    EXPECT_TRUE(fs::is_directory(*SaveFileStore::GetFolder()));

    // A folder that already ends in the suffix is taken as it is, so passing the result of
    // GetFolder back in does not nest folders.
    SaveFileStore::SetFolder(plain + StoreSettings::FolderSuffix);
    EXPECT_EQ(SaveFileStore::GetFolder(), plain + StoreSettings::FolderSuffix);
}

TEST_F(SaveFileStoreTest, DefaultFolderFollowsThePersistentDataFolder) {
    EXPECT_EQ(SaveFileStore::DefaultFolder(), m_DataFolder.string() + StoreSettings::FolderSuffix);
    // With no data path there is no default folder at all, rather than a folder made of the suffix
    // alone.
    Runtime().App().persistentDataPath.clear();
    EXPECT_EQ(SaveFileStore::DefaultFolder(), std::nullopt);
}

TEST_F(SaveFileStoreTest, UsingTheStoreBeforeItsFolderIsSetIsALoggedError) {
    SaveFileStore::Reset();
    engine::LogCapture log;

    EXPECT_EQ(SaveFileStore::Load("progress.dat", std::string("fallback")), "fallback");
    EXPECT_FALSE(SaveFileStore::Save("progress.dat", Document));
    // One error from each of the two calls: giving back the fallback does not make the load
    // silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Each step takes the fixture as a parameter, since the table's lambdas capture nothing. Whatever
// the damage, the outcome is the same: the fallback, one error, and the file moved to a name
// ending in .unreadable with its content untouched.
TEST_F(SaveFileStoreTest, UnreadableFilesGiveTheFallbackAndAreKeptAside) {
    struct Case {
        const char* why;
        std::function<void(SaveFileStoreTest&)> damage;
    };
    const Case cases[] = {
        {"the last block changed: the padding check fails",
         [](SaveFileStoreTest& t) { t.FlipCipherByte("progress.dat", t.CipherSize("progress.dat") - 3); }},
        {"one Base64 character replaced by one outside the alphabet",
         [](SaveFileStoreTest& t) {
             std::string text = ReadFile(t.FileOf("progress.dat"));
             text[5] = '*';
             WriteFile(t.FileOf("progress.dat"), text);
         }},
        {"a truncated file (not whole blocks)",
         [](SaveFileStoreTest& t) {
             std::string text = ReadFile(t.FileOf("progress.dat"));
             // Four characters are one whole Base64 group, so the rest still decodes. What fails
             // is the length of the cipher text, at most three bytes short of whole blocks.
             WriteFile(t.FileOf("progress.dat"), text.substr(0, text.size() - 4));
         }},
        {"an empty file", [](SaveFileStoreTest& t) { WriteFile(t.FileOf("progress.dat"), ""); }},
        {"written with another password",
         [](SaveFileStoreTest&) { ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, "another", Salt)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Also clears the .unreadable file of the previous row. Left there, it would push this
        // row's backup to the name ending in -2, and the last check would read the older file.
        fs::remove_all(*SaveFileStore::GetFolder());
        SaveFileStore::SetFolder(m_DataFolder.string());
        ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, Password, Salt));
        c.damage(*this);
        // Read before Load, which moves the file away.
        const std::string damaged = ReadFile(FileOf("progress.dat"));

        engine::LogCapture log;
        EXPECT_EQ(SaveFileStore::Load("progress.dat", std::string("fallback"), Password, Salt), "fallback");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(fs::exists(FileOf("progress.dat")));
        EXPECT_EQ(ReadFile(FileOf("progress.dat.unreadable")), damaged);
    }
}

TEST_F(SaveFileStoreTest, TamperingBeforeTheLastBlockStillDecryptsToDamagedText) {
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, Password, Salt));
    // Byte 0 lies outside the last block, so the padding still checks out and the text keeps its
    // length, with altered content.
    FlipCipherByte("progress.dat", 0);

    engine::LogCapture log;
    const std::optional<std::string> text = SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt);
    // The store cannot tell: the padding is whole. The document reader must.
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(*text, Document);
    EXPECT_EQ(text->size(), Document.size());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveFileStoreTest, BackupsNeverOverwriteOlderBackups) {
    // The exclamation mark is not in the Base64 alphabet, so each load fails and moves the file
    // aside, leaving the name free for the next round. The backups are numbered from the second
    // one on: no number, then -2, then -3.
    for (const char* damaged : {"first!!!", "second!!", "third!!!"}) {
        WriteFile(FileOf("progress.dat"), damaged);
        engine::LogCapture log;
        SaveFileStore::Load("progress.dat");
    }
    EXPECT_EQ(ReadFile(FileOf("progress.dat.unreadable")), "first!!!");
    EXPECT_EQ(ReadFile(FileOf("progress.dat.unreadable-2")), "second!!");
    EXPECT_EQ(ReadFile(FileOf("progress.dat.unreadable-3")), "third!!!");
}

TEST_F(SaveFileStoreTest, WithoutAFileTheTextResourceIsReturnedAsItIs) {
    std::vector<std::string> asked;
    // The reader refers to a local vector, so nothing may load through it once the test body has
    // ended; TearDown only resets the store.
    SaveFileStore::SetResourceReader([&](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == std::string(StoreSettings::ResourcePrefix) + "progress") return std::string("{\"plain\":true}");
        return std::nullopt;
    });

    // The resource is plain text, handed back without Base64 decoding or decryption.
    EXPECT_EQ(SaveFileStore::Load("progress.dat", std::string("fallback")), "{\"plain\":true}");
    EXPECT_EQ(SaveFileStore::Load("other.dat", std::string("fallback")), "fallback");
    EXPECT_EQ(asked.size(), 2u);

    // Once a file exists, the resource is not consulted.
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", "stored"));
    EXPECT_EQ(SaveFileStore::Load("progress.dat"), "stored");
    EXPECT_EQ(asked.size(), 2u);
}

// Needs no fixture, as the path is worked out from the name alone. The dot counts only after the
// last slash: cutting "v1.2/progress" at its last dot would leave "v1".
TEST(SaveFileStoreResourcePathTest, DropsOnlyTheExtensionOfTheDocumentName) {
    const std::string prefix = StoreSettings::ResourcePrefix;
    struct Case {
        const char* why;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"the extension goes", "progress.dat", prefix + "progress"},
        {"no extension, nothing cut", "progress", prefix + "progress"},
        {"only the last extension goes", "archive.tar.gz", prefix + "archive.tar"},
        {"a dot in a folder of the name is not an extension", "v1.2/progress", prefix + "v1.2/progress"},
        {"a dot in a folder, and an extension", "v1.2/progress.dat", prefix + "v1.2/progress"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFileStore::ResourcePathOf(c.name), c.expected) << c.why;
}

TEST_F(SaveFileStoreTest, ASaveStoppedAtAnyStepLeavesTheOldDocumentReadable) {
    for (SaveStep stopAt : {SaveStep::WriteTemporary, SaveStep::SyncTemporary, SaveStep::ReplaceOld}) {
        SCOPED_TRACE(static_cast<int>(stopAt));
        // Removes the hook of the previous round, which would otherwise stop the save that sets up
        // the old document.
        SaveFileStore::SetStepHook(nullptr);
        ASSERT_TRUE(SaveFileStore::Save("progress.dat", "old document", Password, Salt));

        // Returning false stops the save at that step. The step is captured by value because the
        // store keeps the hook beyond this statement.
        SaveFileStore::SetStepHook([stopAt](SaveStep step) { return step != stopAt; });
        engine::LogCapture log;
        EXPECT_FALSE(SaveFileStore::Save("progress.dat", "new document", Password, Salt));

        // A second capture, so the error of the failed save is not counted against the load.
        engine::LogCapture loadLog;
        EXPECT_EQ(SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt), "old document");
        EXPECT_EQ(loadLog.Count(engine::LogLevel::Error), 0);
    }

    // The leftover temporary file does not stand in the way of the next save.
    SaveFileStore::SetStepHook(nullptr);
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", "new document", Password, Salt));
    EXPECT_EQ(SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt), "new document");
    EXPECT_FALSE(fs::exists(FileOf("progress.dat.tmp")));
}

// A copy made by hand or in an editor gains a line end or spaces.
TEST_F(SaveFileStoreTest, SpacesAndLineEndsAroundTheStoredLineAreForgivenWhenReading) {
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, Password, Salt));
    const std::string line = ReadFile(FileOf("progress.dat"));
    for (const std::string& copy : {line + "\n", line + "\r\n", "  " + line + " \t\n\n", "\n" + line}) {
        WriteFile(FileOf("progress.dat"), copy);
        EXPECT_EQ(SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt), Document);
        // The result alone is not enough: a copy with extra spaces must not be moved aside as
        // damaged either.
        EXPECT_FALSE(fs::exists(FileOf("progress.dat").string() + ".unreadable"));
    }
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", Document, Password, Salt));
    // Saving the same text with the same password and salt gives the same line again, which is
    // what makes this comparison possible.
    EXPECT_EQ(ReadFile(FileOf("progress.dat")), line) << "writing stays one bare line";
}

TEST_F(SaveFileStoreTest, AFailedSaveSaysThePreviousFileIsKeptOnlyWhenThereIsOne) {
    // A folder with something in it sits at the temporary file's path, so it can be neither opened
    // as a file nor removed by a plain delete.
    fs::create_directories(FileOf("first.dat.tmp") / "in-the-way");
    engine::LogCapture log;
    EXPECT_FALSE(SaveFileStore::Save("first.dat", "document", Password, Salt));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not save 'first.dat'"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "previous file"), 0) << "there was none";
}

TEST_F(SaveFileStoreTest, AFailedSaveIsLoggedAndLeavesTheOldFile) {
    ASSERT_TRUE(SaveFileStore::Save("progress.dat", "old document", Password, Salt));
    // A folder where the temporary file should go: it cannot be created.
    fs::create_directories(FileOf("progress.dat.tmp") / "in-the-way");
    // A file where a folder of the name should go.
    WriteFile(FileOf("blocked"), "a file");

    engine::LogCapture log;
    EXPECT_FALSE(SaveFileStore::Save("progress.dat", "new document", Password, Salt));
    EXPECT_FALSE(SaveFileStore::Save("blocked/progress.dat", "new document", Password, Salt));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Two saves fail but only one message mentions a kept file, because blocked/progress.dat never
    // existed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the previous file is kept"), 1);
    EXPECT_EQ(SaveFileStore::Load("progress.dat", std::nullopt, Password, Salt), "old document");
}

}  // namespace
}  // namespace Kestrel
