/*
 * Checks that the preferences store keeps typed values in memory, writes them to its SQLite file
 * on a save, a pause, a loss of focus or shutdown, and reads them back. The usual path is to set
 * values through Prefs(), save or not, Reopen() and compare, so that the second reading comes from
 * the file. Death tests kill a child process to show what had reached the disk by then. Other
 * tests plant broken files or unusable folders and expect the store to go on working, with one
 * message in the log. Wherever a test touches the file itself, the runtime using it has to be
 * ended first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Preferences.h"

#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A runtime whose data folder is a fresh temporary folder. Reopen() ends the
// runtime (as the program's exit would) and starts another on the same folder,
// so whatever the new store reads came from the file.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrel-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a buffer it may
        // change, and the folder is read from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        Start(m_Folder.string());
    }

    void TearDown() override {
        // The runtime saves as it shuts down, so it has to end while its folder still exists.
        m_Runtime.reset();
        fs::remove_all(m_Folder);
    }

    void Start(const std::string& dataPath) {
        // The old runtime must write and close its store before the next exists. Assigning
        // make_unique straight away would build the new one first and have both alive together.
        m_Runtime.reset();
        m_Runtime = std::make_unique<Runtime>();
        // Set before the first use of the store, which finds its file through this path.
        m_Runtime->App().persistentDataPath = dataPath;
    }

    void Reopen() { Start(m_Folder.string()); }

    // Fetched from the current runtime on every call, so nothing refers to a store that Reopen()
    // has ended.
    Preferences& Prefs() { return m_Runtime->Module<Preferences>(); }
    fs::path DatabaseFile() const { return m_Folder / Preferences::FileName; }

    fs::path m_Folder;
    std::unique_ptr<Runtime> m_Runtime;
};

struct Entry {
    const char* why;
    std::string key;
    PreferenceValue value;
};

// The type of the literal decides what is stored: 7 makes an int entry, 0.1f a float one.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"an ordinary int", "Level", 7},
        {"the int extremes survive the 64-bit column", "Lowest", std::numeric_limits<int>::min()},
        {"both ends of int", "Highest", std::numeric_limits<int>::max()},
        {"a float that double cannot hold more exactly", "Sensitivity", 0.1f},
        {"a negative float", "Offset", -273.15f},
        {"the smallest float", "Tiny", std::numeric_limits<float>::denorm_min()},
        {"infinity is a real REAL, unlike NaN", "Far", std::numeric_limits<float>::infinity()},
        {"an empty text is a value, not a missing key", "Empty", std::string()},
        {"text beyond ASCII", "Name", std::string("Zo\xc3\xab \xe2\x98\xa0")},
        {"a NUL inside text is kept, not a terminator", "Binary", std::string("a\0b", 3)},
        {"SQL in a key or value is data, never code", "x'); DROP TABLE preferences; --",
         std::string("'; DELETE FROM preferences; --")},
        {"an empty key is still a key", "", 1},
    };
    return entries;
}

void SetEntry(Preferences& prefs, const Entry& entry) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The unused branches must be dropped at compile time, since one body is compiled for
            // each type and SetString, for one, cannot take an int.
            if constexpr (std::is_same_v<T, int>) prefs.SetInt(entry.key, value);
            if constexpr (std::is_same_v<T, float>) prefs.SetFloat(entry.key, value);
            if constexpr (std::is_same_v<T, std::string>) prefs.SetString(entry.key, value);
        },
        entry.value);
}

// Reads the entry back with its own type's getter and a default it cannot equal.
void ExpectEntry(Preferences& prefs, const Entry& entry) {
    SCOPED_TRACE(entry.why);
    EXPECT_TRUE(prefs.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
        // Flipping the lowest bit gives a different int for any value without overflow: 7 gives 6,
        // and the largest int gives one less, where adding 1 would overflow.
        EXPECT_EQ(prefs.GetInt(entry.key, *i ^ 1), *i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        EXPECT_EQ(prefs.GetFloat(entry.key, 12345.0f), *f);
    } else {
        EXPECT_EQ(prefs.GetString(entry.key, "unset"), std::get<std::string>(entry.value));
    }
}

TEST_F(PreferencesTest, EveryTypeRoundTripsInMemoryAndThroughTheFile) {
    // All entries are set before any is read, so one that overwrote or destroyed another would
    // show up.
    for (const Entry& entry : Entries()) SetEntry(Prefs(), entry);
    for (const Entry& entry : Entries()) ExpectEntry(Prefs(), entry);

    Prefs().Save();
    Reopen();

    EXPECT_TRUE(Prefs().IsPersistent());
    for (const Entry& entry : Entries()) ExpectEntry(Prefs(), entry);
}

TEST_F(PreferencesTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(Prefs().HasKey("Volume"));
    EXPECT_EQ(Prefs().GetInt("Volume"), 0);
    EXPECT_EQ(Prefs().GetFloat("Volume"), 0.0f);
    EXPECT_EQ(Prefs().GetString("Volume"), "");
    // The same key was read above without a default; getting 42 now shows that reading a missing
    // key does not store the fallback.
    EXPECT_EQ(Prefs().GetInt("Volume", 42), 42);
    EXPECT_EQ(Prefs().GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs().GetString("Volume", "loud"), "loud");
}

TEST_F(PreferencesTest, AKeyReadAsAnotherTypeGivesTheDefaultAndTheTypeIsKeptOnDisk) {
    // All three hold a three, so only the recorded type tells them apart. A getter that converted
    // would return 3 and not the default.
    Prefs().SetInt("Count", 3);
    Prefs().SetFloat("Ratio", 3.0f);
    Prefs().SetString("Label", "3");
    Prefs().Save();
    Reopen();

    EXPECT_EQ(Prefs().GetFloat("Count", -1.0f), -1.0f);
    EXPECT_EQ(Prefs().GetString("Count", "none"), "none");
    EXPECT_EQ(Prefs().GetInt("Ratio", -1), -1);
    EXPECT_EQ(Prefs().GetInt("Label", -1), -1);
    // A key counts as present whatever its type, so HasKey alone does not tell that a given getter
    // will find a value.
    EXPECT_TRUE(Prefs().HasKey("Count"));

    // Setting with another type replaces the entry rather than adding a second one.
    Prefs().SetString("Count", "three");
    EXPECT_EQ(Prefs().GetInt("Count", -1), -1);
    EXPECT_EQ(Prefs().GetString("Count"), "three");
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterSaving) {
    Prefs().SetInt("Kept", 1);
    Prefs().SetInt("Dropped", 2);
    // This save puts both keys in the file, so the later one has to remove a stored row and not
    // merely skip a pending write.
    Prefs().Save();

    Prefs().DeleteKey("Dropped");
    Prefs().DeleteKey("NeverThere");
    EXPECT_FALSE(Prefs().HasKey("Dropped"));
    Prefs().Save();
    Reopen();

    EXPECT_TRUE(Prefs().HasKey("Kept"));
    EXPECT_FALSE(Prefs().HasKey("Dropped"));
}

TEST_F(PreferencesTest, DeleteAllClearsTheFileButKeepsLaterWrites) {
    Prefs().SetInt("Old", 1);
    Prefs().SetString("Older", "x");
    Prefs().Save();

    // The order has to survive into the file: clearing it after writing New would lose New, and
    // skipping the clearing would bring Old back.
    Prefs().DeleteAll();
    Prefs().SetInt("New", 2);
    EXPECT_FALSE(Prefs().HasKey("Old"));
    Prefs().Save();
    Reopen();

    EXPECT_FALSE(Prefs().HasKey("Old"));
    EXPECT_FALSE(Prefs().HasKey("Older"));
    EXPECT_EQ(Prefs().GetInt("New"), 2);
}

TEST_F(PreferencesTest, WritesReachTheFileOnlyWhenSavedOrAtShutdown) {
    Prefs().SetInt("Pending", 1);
    {
        // A second copy of the game on the same folder reads the file, not the first one's memory.
        Runtime other;
        other.App().persistentDataPath = m_Folder.string();
        // The block ends this second runtime, and its store with it, before the first one saves.
        EXPECT_FALSE(other.Module<Preferences>().HasKey("Pending"));
    }
    Prefs().Save();
    {
        Runtime other;
        other.App().persistentDataPath = m_Folder.string();
        EXPECT_EQ(other.Module<Preferences>().GetInt("Pending"), 1);
    }

    Prefs().SetInt("AtExit", 2);
    Reopen();  // no Save: the runtime's shutdown writes it

    EXPECT_EQ(Prefs().GetInt("AtExit"), 2);
}

TEST_F(PreferencesTest, AKilledProcessLeavesTheLastSaveReadable) {
    // The block runs in a child process. The parent's store never sees these values, so what is
    // read below can only have come from the file.
    EXPECT_EXIT(
        {
            Prefs().SetInt("Saved", 11);
            Prefs().SetString("Name", "before the crash");
            Prefs().Save();
            Prefs().SetInt("Unsaved", 12);
            // No shutdown, no destructors, no chance to flush: as if the phone killed the game.
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The save sits in the write-ahead log, which the next open must replay.
    EXPECT_TRUE(fs::exists(DatabaseFile().string() + "-wal"));

    Reopen();

    // The capture is in place before the first Prefs() call on the new runtime, so an error raised
    // while the store is first used would be counted.
    LogCapture log;
    EXPECT_EQ(Prefs().GetInt("Saved"), 11);
    EXPECT_EQ(Prefs().GetString("Name"), "before the crash");
    EXPECT_FALSE(Prefs().HasKey("Unsaved"));
    EXPECT_TRUE(Prefs().IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

constexpr std::size_t kPageSize = 4096;  // SQLite's default

// The bytes of a database the store wrote and closed, with a few entries in it.
std::string SavedDatabaseBytes() {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("kestrel-prefs-source-{}", getpid());
    fs::create_directories(folder);
    {
        Runtime runtime;
        runtime.App().persistentDataPath = folder.string();
        for (int i = 0; i < 50; ++i) runtime.Module<Preferences>().SetString(fmt::format("Key{}", i), "value");
    }
    // Read only after the runtime has ended: its shutdown writes the 50 keys and closes the
    // database, while with an open one part of the data could still be in the write-ahead log.
    std::string bytes = ReadFile(folder / Preferences::FileName);
    fs::remove_all(folder);
    return bytes;
}

struct CorruptCase {
    const char* why;
    std::string bytes;
};

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndReplacedByAFreshOne) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // A real database whose table page is overwritten: the header is fine, so
    // only reading the pages shows the damage.
    std::string damaged = SavedDatabaseBytes();
    // The second page, bytes 4096 to 8191, is overwritten below; the check makes sure it exists
    // and that at least one more follows it.
    ASSERT_GE(damaged.size(), 3 * kPageSize);
    damaged.replace(kPageSize, kPageSize, noise.substr(0, kPageSize));
    const CorruptCase cases[] = {
        {"a short text file", "these are not the preferences you are looking for"},
        {"two pages of noise", noise},
        {"a database with a damaged table page", damaged},
    };

    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The runtime from the round before still uses this folder. Ending it first keeps its
        // shutdown from writing over the planted bytes.
        m_Runtime.reset();
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(DatabaseFile(), std::ios::binary) << c.bytes;
        Reopen();

        LogCapture log;
        EXPECT_FALSE(Prefs().HasKey("Anything"));
        EXPECT_EQ(log.Count(LogLevel::Error, "not a readable database"), 1);
        EXPECT_EQ(ReadFile(m_Folder / "preferences.db.corrupt"), c.bytes);
        EXPECT_TRUE(Prefs().IsPersistent());

        // The replacement has to be a working database, so a value goes through it and back.
        Prefs().SetInt("AfterRecovery", 5);
        Prefs().Save();
        Reopen();
        EXPECT_EQ(Prefs().GetInt("AfterRecovery"), 5);
    }
}

struct UnusableFolderCase {
    const char* why;
    std::string dataPath;
    // With no folder at all the data folder's own error has said it already.
    int errors;
};

// Runs SQL on the store's file as another program would, the store closed.
void Damage(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    // The message was allocated by SQLite and has to be released by it, after its last use above.
    // It is still null when the SQL succeeded, which sqlite3_free accepts.
    sqlite3_free(message);
    sqlite3_close(db);
}

struct DamageCase {
    const char* why;
    std::function<void(const fs::path& file)> damage;
    // What the store still read from the damaged file.
    int launchesRead;
    // Refused at open: moved aside exactly as it was.
    bool refusedAtOpen;
};

// Files that still open, or look as if they should, but refuse to be read or
// written: each is moved aside (beside the older backups, never over one) and
// a fresh file holds what was in memory.
TEST_F(PreferencesTest, AFileThatRefusesToSaveIsReplacedByAFreshOneWithTheValuesInMemory) {
    const DamageCase cases[] = {
        {"the table replaced by a view",
         [](const fs::path& f) {
             // A view can be read like the table, so Launches still gives 3, but SQLite refuses to
             // write to it and the trouble shows only at the save.
             Damage(f, "DROP TABLE preferences; CREATE VIEW preferences AS SELECT 'Launches' AS key, 'int' AS kind, "
                       "3 AS value;");
         },
         3, false},
        {"a table that refuses every write",
         [](const fs::path& f) {
             // Reading works as before, while the triggers abort any insert or delete of a row.
             Damage(f, "CREATE TRIGGER no_insert BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;"
                       "CREATE TRIGGER no_delete BEFORE DELETE ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;");
         },
         3, false},
        {"a table of the wrong shape", [](const fs::path& f) {
             // The columns the store reads are gone, so nothing can be loaded and Launches falls
             // back to 0.
             Damage(f, "DROP TABLE preferences; CREATE TABLE preferences (name TEXT, setting);");
         },
         0, true},
        // Opening must not switch the journal mode (which rewrites the
        // header) before the file has proved readable.
        {"a table of the wrong shape, in another journal mode", [](const fs::path& f) {
             Damage(f, "PRAGMA journal_mode=DELETE; DROP TABLE preferences; CREATE TABLE preferences (name TEXT);");
         },
         0, true},
        {"the write-ahead log's name taken by a folder", [](const fs::path& f) {
             // A directory cannot be created where a file has the name, so a leftover log goes
             // first; removing one that is not there is no error. SQLite then cannot open its log
             // under that name.
             fs::remove(f.string() + "-wal");
             fs::create_directory(f.string() + "-wal");
         },
         0, true},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.why);
        m_Runtime.reset();
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        Reopen();
        Prefs().SetInt("Launches", 3);
        // Ending the runtime writes Launches = 3, so there is a good value to lose. The new
        // runtime's store is not used before the file is damaged.
        Reopen();
        // An older backup is already there: it must survive.
        std::ofstream(m_Folder / "preferences.db.corrupt") << "an older backup";
        c.damage(DatabaseFile());
        // Taken after the damage and before the store sees the file, to compare with the backup.
        const std::string damagedBytes = ReadFile(DatabaseFile());
        Reopen();

        LogCapture log;
        EXPECT_EQ(Prefs().GetInt("Launches"), c.launchesRead);
        // Counts a launch as a game would: 3 becomes 4 where the old value could be read, 0
        // becomes 1 where it could not.
        Prefs().SetInt("Launches", Prefs().GetInt("Launches") + 1);
        Prefs().SetString("Name", "Ana");
        Prefs().Save();
        EXPECT_TRUE(Prefs().IsPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once";
        EXPECT_EQ(ReadFile(m_Folder / "preferences.db.corrupt"), "an older backup");
        EXPECT_TRUE(fs::exists(m_Folder / "preferences.db.corrupt-2")) << "the damaged file, numbered";
        // In the other cases the file opened and failed only at the save, so its bytes are not
        // held to be unchanged.
        if (c.refusedAtOpen) {
            EXPECT_EQ(ReadFile(m_Folder / "preferences.db.corrupt-2"), damagedBytes) << "kept as it was";
        }

        Reopen();
        LogCapture after;
        EXPECT_EQ(Prefs().GetInt("Launches"), c.launchesRead + 1) << "the launch count moves on";
        EXPECT_EQ(Prefs().GetString("Name"), "Ana");
        EXPECT_EQ(after.Count(LogLevel::Error), 0);
    }
}

TEST_F(PreferencesTest, PausingOrLosingFocusCommitsWhatWasSet) {
    struct Case {
        const char* why;
        std::function<void(Runtime&)> event;
    };
    const Case cases[] = {
        {"the application went to the background", [](Runtime& r) { r.SendApplicationPause(true); }},
        {"the window lost focus", [](Runtime& r) { r.SendApplicationFocus(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts from a runtime whose store has not been used, so the child opens the file for
        // itself.
        Reopen();
        EXPECT_EXIT(
            {
                Prefs().SetInt("Launches", 4);
                c.event(*m_Runtime);
                std::raise(SIGKILL);  // killed in the background, with no shutdown
            },
            ::testing::KilledBySignal(SIGKILL), "");
        Reopen();
        // The child neither saved nor shut down, so only the event can have written the 4.
        EXPECT_EQ(Prefs().GetInt("Launches"), 4);
        // Both cases store the same key and number; without clearing the file the second could
        // pass on what the first left behind.
        Prefs().DeleteAll();
        Prefs().Save();
    }
}

TEST_F(PreferencesTest, InAFolderThatCannotBeWrittenTheStoredPreferencesAreStillRead) {
    Prefs().SetInt("Launches", 6);
    Reopen();
    // Shutdown has to come before the permissions change, while the folder can still be written.
    m_Runtime.reset();
    // Execute permission stays because reaching a file inside a folder needs it; only creating and
    // removing files is barred.
    fs::permissions(m_Folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Some users, such as root, can write despite the permissions, and the case cannot be set up
    // for them. The permissions are restored before skipping so that TearDown can empty the
    // folder.
    if (access(m_Folder.c_str(), W_OK) == 0) {
        fs::permissions(m_Folder, fs::perms::owner_all);
        GTEST_SKIP() << "running as a user who can write anywhere";
    }
    Reopen();
    LogCapture log;
    EXPECT_EQ(Prefs().GetInt("Launches"), 6);
    EXPECT_TRUE(Prefs().IsReadOnly());
    Prefs().SetInt("Launches", 7);
    Prefs().Save();
    EXPECT_EQ(Prefs().GetInt("Launches"), 7) << "kept in memory";
    // A read-only store is not an error, even when Save has something to write.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The runtime ends while the folder is still barred, then write access returns for TearDown.
    // The checks above are EXPECTs, which do not leave the test, so a failure still gets here.
    m_Runtime.reset();
    fs::permissions(m_Folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, WithoutAUsableFolderItWorksInMemoryAndLogsOnce) {
    std::ofstream(m_Folder / "plain-file") << "x";
    const UnusableFolderCase cases[] = {
        {"no data folder was set", "", 0},
        {"the data folder is a file", (m_Folder / "plain-file").string(), 1},
    };

    for (const UnusableFolderCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Start is called directly because Reopen would go back to the fixture's usable folder.
        Start(c.dataPath);
        LogCapture log;

        Prefs().SetInt("Volume", 8);
        Prefs().SetString("Name", "Ana");
        Prefs().Save();
        EXPECT_EQ(Prefs().GetInt("Volume"), 8);
        EXPECT_EQ(Prefs().GetString("Name"), "Ana");
        EXPECT_FALSE(Prefs().IsPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        // The sum covers both rows: without a folder it is no error and one info line, with a file
        // in its place one error and no info line.
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Info, "in memory only"), 1) << "said once";
    }
}

TEST_F(PreferencesTest, PlayerPrefsUsesTheCurrentRuntimesStore) {
    PlayerPrefs::SetInt("Kills", 30);
    PlayerPrefs::SetFloat("Fov", 70.5f);
    PlayerPrefs::SetString("Weapon", "Shotgun");

    EXPECT_EQ(Prefs().GetInt("Kills"), 30);
    EXPECT_EQ(Prefs().GetFloat("Fov"), 70.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Weapon"), "Shotgun");

    PlayerPrefs::DeleteKey("Kills");
    EXPECT_FALSE(PlayerPrefs::HasKey("Kills"));
    PlayerPrefs::Save();
    // The static calls below must follow the change of runtime; a store remembered from before
    // would be gone by now.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Weapon"), "Shotgun");
    EXPECT_EQ(PlayerPrefs::GetInt("Kills", -1), -1);
}

}  // namespace
}  // namespace engine
