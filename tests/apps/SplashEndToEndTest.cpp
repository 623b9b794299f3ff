/*
 * Follows one data folder through several launches of the game, checking that launches are
 * counted, progress survives and an unreadable progress file is replaced. Between launches the
 * test changes the stored file itself, through the game's own store or with raw bytes, and then
 * reads what the next launch reports. The launches build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "progress/DataManager.h"
#include "progress/ProgressJson.h"
#include "progress/ProgressTexts.h"
#include "progress/SaveCipher.h"
#include "progress/SaveFileStore.h"
#include "progress/StoreSettings.h"
#include "tests/apps/GameRun.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the bytes compare exactly with what was written. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Launches of the real game from the start (the splash scene) on one data folder.
class SplashEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        dataDir = folder;
    }
    void TearDown() override {
        // The store is static and would otherwise carry this test's folder into the next one. It
        // also covers a StoreDocument that stopped at its ASSERT before its own reset.
        Kestrel::SaveFileStore::Reset();
        GameRunTest::TearDown();
    }

    // One launch, long enough for the splash to hand over to the menu; its report.
    nlohmann::json Launch() {
        const auto run = Kestrel::Testing::RunGame("--headless --seconds 9 --frame-time 0.02 --report --data-dir " +
                                                   dataDir.string());
        EXPECT_EQ(run.status, 0) << run.Shown();
        return run.Report();
    }

    fs::path ProgressPath() const {
        // Joined as plain text: the path operator would put a separator before the suffix.
        return dataDir.string() + Kestrel::StoreSettings::FolderSuffix + Kestrel::StoreSettings::ProgressFile;
    }

    // Stores a document the way the game does after a change.
    void StoreDocument(const Kestrel::DataManager& document) {
        // Points the store of the test process at the folder the launched game uses, and lets go
        // of it again afterwards.
        Kestrel::SaveFileStore::SetFolder(dataDir.string());
        ASSERT_TRUE(Kestrel::SaveFileStore::Save(Kestrel::StoreSettings::ProgressFile,
                                                 Kestrel::ProgressJson::Write(document)));
        Kestrel::SaveFileStore::Reset();
    }

    fs::path dataDir;
};

// The progress reported for a default document: nothing earned, the first level of each chapter
// open and gun 0 owned.
const nlohmann::json FreshProgress =
    nlohmann::json::parse(R"({"coins":0,"gems":0,"unlocked_levels":[1,1,1,1],"owned_guns":[0]})");

TEST_F(SplashEndToEnd, LaunchesAreCountedProgressIsKeptAndAnUnreadableFileIsSetAside) {
    const nlohmann::json first = Launch();
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["scene_index"], 1) << "the splash scene handed over to the menu";
    EXPECT_EQ(first["scene"], "menu");
    EXPECT_EQ(first["launch_count"], 1);
    EXPECT_EQ(first["progress"], FreshProgress);
    ASSERT_TRUE(fs::exists(ProgressPath())) << "the fresh document was saved";

    const nlohmann::json second = Launch();
    EXPECT_EQ(second["launch_count"], 2);
    EXPECT_EQ(second["progress"], first["progress"]);

    // What a played level would leave behind: the next launch must read it, not start over.
    Kestrel::DataManager played;
    // The document holds these amounts as text, while the report gives them as numbers: "250"
    // comes back as 250.
    played.UserCurrentCoins = "250";
    played.UserCurrentGems = "3";
    played.TotalLevelsUnlockedChapter1 = "4";
    // Index 3 joins the gun owned from the start, which gives [0,3] in the report.
    played.gunInfo[3].gunStatus = Kestrel::ProgressTexts::GunUnlockedMarker;
    StoreDocument(played);
    const nlohmann::json third = Launch();
    EXPECT_EQ(third["launch_count"], 3);
    EXPECT_EQ(third["progress"],
              nlohmann::json::parse(R"({"coins":250,"gems":3,"unlocked_levels":[4,1,1,1],"owned_guns":[0,3]})"));

    const std::string garbage = "this is not a progress file\n\x01\x02";
    {
        // The inner block closes the file, so the bytes are on disk before the next launch reads
        // them.
        std::ofstream out(ProgressPath(), std::ios::binary | std::ios::trunc);
        out << garbage;
    }
    const nlohmann::json fourth = Launch();
    // The count goes on from 3 although the progress file was lost, so it must not depend on that
    // file.
    EXPECT_EQ(fourth["launch_count"], 4);
    EXPECT_EQ(fourth["progress"], FreshProgress) << "starts fresh";
    const fs::path backup = ProgressPath().string() + ".unreadable";
    ASSERT_TRUE(fs::exists(backup)) << "the unreadable file is kept";
    EXPECT_EQ(ReadFile(backup), garbage);
    // The stored file is encrypted, so it is compared by its decrypted text.
    const auto stored = Kestrel::SaveCipher::DecryptString(ReadFile(ProgressPath()));
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    EXPECT_EQ(stored.Value(), Kestrel::ProgressJson::Write(Kestrel::DataManager())) << "and a fresh one saved";
}

}  // namespace
