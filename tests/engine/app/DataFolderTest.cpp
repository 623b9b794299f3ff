/*
 * Checks which folder ResolveDataFolder picks from the command line option and three environment
 * variables, that it creates the folder, and that it returns an absolute path. Failure is an empty
 * string plus exactly one logged error. Environment and working folder belong to the whole
 * process, so the fixture saves both, gives the test a clean start in a temporary folder and
 * restores them afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DataFolder.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order also pairs each name with its saved value: m_Saved[i] belongs to kVariables[i].
constexpr const char* kVariables[] = {"KESTREL_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Every test runs in a fresh temporary folder with the three variables that
// steer the choice cleared, and puts them (and the working folder) back after.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Not const, because mkdtemp overwrites the X characters in place with the unique name it
        // creates.
        std::string pattern = (fs::temp_directory_path() / "kestrel-datafolder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        m_WorkingFolder = fs::current_path();
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied into a string before unsetenv, which may invalidate the pointer from getenv.
            // The optional keeps a variable that was unset apart from one that was empty.
            m_Saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }

    void TearDown() override {
        // Comes before remove_all because a test may have made the temporary folder the current
        // one.
        fs::current_path(m_WorkingFolder);
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (m_Saved[i]) {
                setenv(kVariables[i], m_Saved[i]->c_str(), 1);
            } else {
                // Needed even for variables that were unset at the start, since the test may have
                // set them.
                unsetenv(kVariables[i]);
            }
        }
        fs::remove_all(m_Root);
    }

    // Does nothing for nullopt and does not clear an older value, so callers unset the variable
    // first.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
    }

    fs::path m_Root;
    fs::path m_WorkingFolder;
    std::vector<std::optional<std::string>> m_Saved;
};

// One row of the precedence table: nullopt means the source is absent, while an empty string means
// it is present without a value.
struct PrecedenceCase {
    const char* why;
    std::optional<std::string> commandLine;
    std::optional<std::string> kestrelDataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;  // relative to the test's temporary folder
};

TEST_F(DataFolderTest, PicksTheFirstCandidateThatIsSetAndCreatesIt) {
    const std::string root = m_Root.string();
    const PrecedenceCase cases[] = {
        {"the option beats every variable", root + "/cli", root + "/env", root + "/xdg", root + "/home", "cli"},
        {"the game's own variable beats the XDG ones", std::nullopt, root + "/env", root + "/xdg", root + "/home",
         "env"},
        {"an empty option value is no choice at all", "", root + "/env", std::nullopt, root + "/home", "env"},
        {"XDG_DATA_HOME gets a kestrel subfolder", std::nullopt, std::nullopt, root + "/xdg", root + "/home",
         "xdg/kestrel"},
        {"an empty variable counts as unset", std::nullopt, "", root + "/xdg", root + "/home", "xdg/kestrel"},
        {"a relative XDG_DATA_HOME is ignored, as XDG requires", std::nullopt, std::nullopt, "relative/xdg",
         root + "/home", "home/.local/share/kestrel"},
        {"HOME is the last resort", std::nullopt, std::nullopt, std::nullopt, root + "/home",
         "home/.local/share/kestrel"},
        {"a trailing slash and dot segments are normalised away", root + "/a/./b/../cli/", std::nullopt,
         std::nullopt, std::nullopt, "a/cli"},
    };

    for (const PrecedenceCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Rows leave their variables behind, so without this an earlier KESTREL_DATA_DIR would win
        // over a later row's XDG_DATA_HOME.
        for (const char* name : kVariables) unsetenv(name);
        Set("KESTREL_DATA_DIR", c.kestrelDataDir);
        Set("XDG_DATA_HOME", c.xdgDataHome);
        Set("HOME", c.home);

        const std::string resolved = ResolveDataFolder(c.commandLine);

        // Compared as text, so normalisation counts: "a/./b/../cli/" must come back as "a/cli"
        // with no trailing slash.
        EXPECT_EQ(resolved, (m_Root / c.expected).string());
        EXPECT_TRUE(fs::is_directory(resolved));
    }
}

TEST_F(DataFolderTest, MakesARelativeFolderAbsolute) {
    // A relative option is resolved against the current folder, so moving here makes the expected
    // result predictable and keeps the new folders inside the one TearDown deletes.
    fs::current_path(m_Root);

    const std::string resolved = ResolveDataFolder("saves/kestrel");

    EXPECT_EQ(resolved, (m_Root / "saves" / "kestrel").string());
    EXPECT_TRUE(fs::path(resolved).is_absolute());
    EXPECT_TRUE(fs::is_directory(resolved));
}

TEST_F(DataFolderTest, ReturnsEmptyAndLogsWhenTheFolderCannotBeMade) {
    // A regular file where a parent folder should be: create_directories must fail.
    std::ofstream(m_Root / "file") << "not a folder";
    // The first path needs a folder below a regular file; the second is the file itself, which
    // exists but is no folder.
    const std::optional<std::string> blocked[] = {(m_Root / "file" / "sub").string(), (m_Root / "file").string()};

    for (const auto& dir : blocked) {
        SCOPED_TRACE(*dir);
        // Created anew for each path so that the count of one error applies to that path alone.
        LogCapture log;
        EXPECT_EQ(ResolveDataFolder(dir), "");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(DataFolderTest, ReturnsEmptyAndLogsWhenNothingIsSet) {
    LogCapture log;

    // SetUp has already cleared all three variables, so no candidate is left.
    EXPECT_EQ(ResolveDataFolder(std::nullopt), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
