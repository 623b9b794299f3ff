/*
 * Takes the progress manager through whole game runs on real files: first start, reload, upgrade,
 * damaged files, failed saves and scene changes. A test typically puts a document on disk, starts
 * the manager, advances game time past its delayed load and compares the document in memory with
 * the one decrypted from the file. Restart separates two runs and ends the old runtime, so only
 * what reached the disk carries over. A manager reference taken before a Restart must not be used
 * after it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "ProgressTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Preferences.h"
#include "progress/Base64.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressJson.h"
#include "progress/SaveCipher.h"
#include "progress/SaveFileStore.h"
#include "progress/StoreSettings.h"

namespace Kestrel {
namespace {

using Testing::ReadFile;
using Testing::WriteFile;
namespace fs = std::filesystem;

// The helpers have to be public because the lambdas in the damage table receive a plain
// GlobalManagerTest&. Each TEST_F body is a class derived from this one, and a derived class
// cannot reach protected members through a reference to its base.
class GlobalManagerTest : public Testing::DataFolderTest {
public:  // the damage table's steps use these
    // The pieces are joined as strings and not with the path operator, so no separator is added
    // between them; the constants have to bring their own.
    fs::path ProgressPath() const {
        return m_DataFolder.string() + StoreSettings::FolderSuffix + StoreSettings::ProgressFile;
    }

    // Stores `json` the way a previous run would have.
    void StoreDocument(const std::string& json) {
        // The folder must be set before Save can write there, and Reset afterwards leaves the
        // store for the manager under test to set up, as in a new run. DefaultFolder is
        // dereferenced unchecked, so call this only while the runtime has a data folder.
        SaveFileStore::SetFolder(*SaveFileStore::DefaultFolder());
        ASSERT_TRUE(SaveFileStore::Save(StoreSettings::ProgressFile, json));
        SaveFileStore::Reset();
    }

    // The document in the file, read the way the next run would.
    DataManager StoredDocument() {
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure
        // an empty default document is returned; a comparison with DataManager() might then match,
        // but the test has already been marked as failed.
        const Outcome<std::string> text = SaveCipher::DecryptString(ReadFile(ProgressPath()));
        EXPECT_TRUE(text.Ok()) << text.Error();
        if (!text.Ok()) return {};
        Outcome<DataManager> document = ProgressJson::Read(text.Value());
        EXPECT_TRUE(document.Ok()) << document.Error();
        return document.Ok() ? std::move(document).Value() : DataManager();
    }

    GlobalManager& CreateManager(const char* name = "Global") {
        return engine::GameObject::Create(name).AddComponent<GlobalManager>();
    }

    // Creates the manager and runs past its delayed load.
    GlobalManager& StartManager() {
        GlobalManager& manager = CreateManager();
        Runtime().AdvanceSeconds(GlobalManager::LoadDelay + 0.05f);
        return manager;
    }

    // The index counts bytes of the cipher and not characters of the Base64 text. Encoding again
    // after the change keeps the file valid Base64, so the damage gets past that layer and reaches
    // decryption. The index must lie within the cipher.
    void FlipCipherByte(std::size_t index) {
        Bytes cipher = Base64::Decode(ReadFile(ProgressPath())).Value();
        cipher[index] ^= 0x5a;
        WriteFile(ProgressPath(), Base64::Encode(cipher));
    }
};

TEST_F(GlobalManagerTest, FirstRunMakesAndSavesAFreshDocumentAfterTheDelay) {
    GlobalManager& manager = CreateManager();
    EXPECT_EQ(GlobalManager::Instance(), &manager);

    // The two steps add up to 0.15 s, so one check falls before the delay of 0.1 s and the other
    // after it.
    Runtime().AdvanceSeconds(0.05f);
    EXPECT_EQ(manager.GetDataManager(), nullptr) << "not before 0.1 s";
    EXPECT_FALSE(fs::exists(ProgressPath()));

    Runtime().AdvanceSeconds(0.1f);
    ASSERT_NE(manager.GetDataManager(), nullptr);
    EXPECT_EQ(*manager.GetDataManager(), DataManager());
    EXPECT_EQ(StoredDocument(), DataManager());
}

TEST_F(GlobalManagerTest, ChangesSavedInOneRunAreThereInTheNext) {
    GlobalManager& first = StartManager();
    first.GetDataManager()->UserCurrentCoins = "4321";
    // Changes a nested entry as well as a top-level field, so the reload covers both.
    first.GetDataManager()->gunInfo[5].gunStatus = "Unlocked";
    first.Save();

    Restart();
    EXPECT_EQ(GlobalManager::Instance(), nullptr) << "the old run's instance is gone with its runtime";
    GlobalManager& second = StartManager();
    ASSERT_NE(second.GetDataManager(), nullptr);
    EXPECT_EQ(second.GetDataManager()->UserCurrentCoins, "4321");
    EXPECT_EQ(second.GetDataManager()->gunInfo[5].gunStatus, "Unlocked");
}

TEST_F(GlobalManagerTest, AnOlderDocumentIsUpgradedAndSavedAtOnce) {
    // 4 skin flags per gun, no gems field: an older build's file.
    std::string guns;
    for (int i = 0; i < 8; ++i) {
        // Only later entries get a leading comma, which keeps the array valid JSON.
        guns += std::string(i ? "," : "") +
                "{\"gunName\":\"g\",\"gunStatus\":\"0\",\"skinStatus\":[true,true,false,false],\"currentSkinEquipped\":1}";
    }
    StoreDocument("{\"UserCurrentCoins\":\"300\",\"gunInfo\":[" + guns + "]}");

    GlobalManager& manager = StartManager();
    ASSERT_NE(manager.GetDataManager(), nullptr);
    const DataManager stored = StoredDocument();
    // Comparing the file with memory shows that the upgraded document was written back without a
    // call to Save from the test. The missing gems take the default, and the 4 flags per gun grow
    // to 6 with false at the end.
    EXPECT_EQ(stored, *manager.GetDataManager());
    EXPECT_EQ(stored.UserCurrentCoins, "300");
    EXPECT_EQ(stored.UserCurrentGems, DataManager().UserCurrentGems);
    for (const GunInfo& gun : stored.gunInfo) {
        EXPECT_EQ(gun.skinStatus, (std::vector<bool>{true, true, false, false, false, false}));
        EXPECT_EQ(gun.currentSkinEquipped, 1);
    }
}

TEST_F(GlobalManagerTest, AnUpToDateDocumentIsNotRewritten) {
    DataManager document;
    document.UserCurrentCoins = "55";
    StoreDocument(ProgressJson::Write(document));

    // The hook is set after StoreDocument, whose own save would otherwise be counted. A single
    // write of a temporary file during the load would make the count 1.
    int saves = 0;
    SaveFileStore::SetStepHook([&](SaveStep step) {
        if (step == SaveStep::WriteTemporary) ++saves;
        return true;
    });
    GlobalManager& manager = StartManager();
    ASSERT_NE(manager.GetDataManager(), nullptr);
    EXPECT_EQ(*manager.GetDataManager(), document);
    EXPECT_EQ(saves, 0);
}

TEST_F(GlobalManagerTest, UnreadableProgressIsKeptBesideTheStoreBeforeTheFreshDocumentIsSaved) {
    struct Case {
        const char* why;
        std::function<void(GlobalManagerTest&)> damage;
    };
    const Case cases[] = {
        // Flipping the last byte of the block before the last flips the last
        // padding byte exactly, whatever the key: the store refuses it.
        {"bad padding", [](GlobalManagerTest& t) {
             // In CBC a flipped byte flips the same byte of the next block of text. In a cipher of
             // 48 bytes, index 31 therefore changes byte 47, the last padding byte. Padding bytes
             // run from 1 to 16, and with 0x5a applied they become 0x4a or 0x51 to 0x5f, all above
             // 16, so none is valid.
             t.FlipCipherByte(Base64::Decode(ReadFile(t.ProgressPath())).Value().size() - 17);
         }},
        {"damaged Base64", [](GlobalManagerTest& t) { WriteFile(t.ProgressPath(), "not*base64"); }},
        {"another key", [](GlobalManagerTest&) {
             // The file is well formed and written by the same store, but with a password and salt
             // other than the defaults the manager reads with.
             SaveFileStore::SetFolder(*SaveFileStore::DefaultFolder());
             ASSERT_TRUE(SaveFileStore::Save(StoreSettings::ProgressFile, "{}", "someone else's", Bytes(8, 1)));
             SaveFileStore::Reset();
         }},
        // The first block garbles the start of the text but leaves the padding
        // whole: it decrypts, then does not parse.
        {"decrypts but is not a document", [](GlobalManagerTest& t) { t.FlipCipherByte(0); }},
        {"a valid cipher of text that is not JSON",
         [](GlobalManagerTest& t) { t.StoreDocument("progress, but not as JSON"); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        // Removes the backup of the previous case along with the progress file. With an old
        // ".unreadable" still there, the name expected below would already be taken.
        fs::remove_all(m_DataFolder.string() + StoreSettings::FolderSuffix);
        DataManager progress;
        // Coins that differ from a fresh document, so the checks below can tell a fresh start from
        // damaged progress that was read after all.
        progress.UserCurrentCoins = "9000";
        StoreDocument(ProgressJson::Write(progress));
        c.damage(*this);
        // Taken after the damage and before the start, because the load replaces the file.
        const std::string damaged = ReadFile(ProgressPath());

        engine::LogCapture log;
        GlobalManager& manager = StartManager();
        // The cases fail in different layers, so the one line may come at either level; the sum
        // also rules out a second report of the same failure.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 1);
        EXPECT_EQ(ReadFile(ProgressPath().string() + ".unreadable"), damaged);
        ASSERT_NE(manager.GetDataManager(), nullptr);
        EXPECT_EQ(*manager.GetDataManager(), DataManager());
        EXPECT_EQ(StoredDocument(), DataManager());
    }
}

TEST_F(GlobalManagerTest, OneUnreadableFieldCostsOnlyThatFieldAndTheFileIsKeptOnce) {
    // The gems are a number where a text is expected, while the fields around them are well
    // formed. The array holds only two guns, so it is a short document as well.
    StoreDocument(
        "{\"UserCurrentCoins\":\"9000\",\"UserCurrentGems\":12,\"TotalLevelsUnlockedChapter1\":\"7\","
        "\"gunInfo\":[{\"gunName\":\"Pistol\",\"gunStatus\":\"Unlocked\"},{\"gunName\":\"Rifle\",\"gunStatus\":\"Unlocked\"}]}");
    const std::string original = ReadFile(ProgressPath());

    engine::LogCapture log;
    GlobalManager& manager = StartManager();
    ASSERT_NE(manager.GetDataManager(), nullptr);
    const DataManager& document = *manager.GetDataManager();
    EXPECT_EQ(document.UserCurrentCoins, "9000");
    EXPECT_EQ(document.TotalLevelsUnlockedChapter1, "7");
    EXPECT_EQ(document.UserCurrentGems, DataManager().UserCurrentGems) << "the field that could not be read";
    EXPECT_EQ(document.gunInfo.at(1).gunStatus, "Unlocked") << "the owned rifle is kept";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'UserCurrentGems' is not a text"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(ReadFile(ProgressPath().string() + ".unreadable"), original) << "the file as it was, byte for byte";
    EXPECT_EQ(StoredDocument(), document) << "what was read is saved over the file";

    // The next run reads the mended file: no warning, no second backup.
    Restart();
    engine::LogCapture next;
    StartManager();
    EXPECT_EQ(next.Count(engine::LogLevel::Warning), 0);
    // This is the name a second backup would get beside the first.
    EXPECT_FALSE(fs::exists(ProgressPath().string() + ".unreadable-2"));
}

TEST_F(GlobalManagerTest, AnExplicitSaveCommitsTheSettingsToo) {
    GlobalManager& manager = StartManager();
    // The block runs in a child process, so neither the setting nor the save touches this
    // process's memory. SIGKILL cannot be caught and runs no destructors, so a value found after
    // the restart can only have been written to disk by Save.
    EXPECT_EXIT(
        {
            engine::PlayerPrefs::SetInt("Launches", 5);
            manager.Save();
            std::raise(SIGKILL);  // no shutdown to write the settings
        },
        ::testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Runtime().Module<engine::Preferences>().GetInt("Launches"), 5);
}

TEST_F(GlobalManagerTest, AFailedSaveIsLoggedAndTheDocumentStaysInMemory) {
    // The start comes first so that a default document is already on disk before the way is
    // blocked; the last check compares against it.
    GlobalManager& manager = StartManager();
    // A folder in the way of the temporary file.
    fs::create_directories(ProgressPath().string() + ".tmp/in-the-way");

    manager.GetDataManager()->UserCurrentGems = "12";
    engine::LogCapture log;
    manager.Save();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(manager.GetDataManager()->UserCurrentGems, "12");
    EXPECT_EQ(StoredDocument(), DataManager()) << "the previous file is untouched";
}

TEST_F(GlobalManagerTest, WithoutADataFolderTheGameGoesOnWithAFreshDocument) {
    // Cleared before the manager exists, so its load finds no folder. The document is still
    // created, only without a file behind it.
    Runtime().App().persistentDataPath.clear();
    engine::LogCapture log;
    GlobalManager& manager = StartManager();
    ASSERT_NE(manager.GetDataManager(), nullptr);
    EXPECT_EQ(*manager.GetDataManager(), DataManager());
    // The data folder's resolution gives the one error line; here it is said once, quietly.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "progress is kept in memory only"), 1);
    manager.Save();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a save with nowhere to go is not an error again";
}

TEST_F(GlobalManagerTest, ALaterCopyDestroysItsOwnObjectAndTheFirstSurvivesSceneLoads) {
    engine::SceneManager& scenes = Runtime().Scenes();
    scenes.Register({0, "Splash", [] { engine::GameObject::Create("Global").AddComponent<GlobalManager>(); }});
    scenes.Register({1, "Menu", [] {
                         engine::GameObject::Create("Global (menu copy)").AddComponent<GlobalManager>();
                         engine::GameObject::Create("Menu");
                     }});

    scenes.LoadSceneImmediately(0);
    Runtime().AdvanceSeconds(GlobalManager::LoadDelay + 0.05f);
    GlobalManager* first = GlobalManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetDataManager(), nullptr);
    // This change is never saved. If the copy loaded the file and took over, the coins would read
    // as something other than 77.
    first->GetDataManager()->UserCurrentCoins = "77";
    // A handle can tell that its object is gone, which a raw pointer cannot, so it is the one
    // tested after the scene change.
    const engine::Handle<GlobalManager> firstHandle(first);

    scenes.LoadScene(1);
    // LoadScene does not switch at once, unlike the immediate call above, so a few frames are run
    // before looking at the new scene.
    Runtime().Advance(3);
    ASSERT_EQ(scenes.ActiveSceneIndex(), 1);
    ASSERT_NE(engine::GameObject::Find("Menu"), nullptr) << "the menu scene was built";

    EXPECT_TRUE(firstHandle) << "kept across the scene load";
    EXPECT_EQ(GlobalManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Global (menu copy)"), nullptr) << "the copy destroyed its own object";
    EXPECT_EQ(Runtime().FindObjectsOfType<GlobalManager>().size(), 1u);
    EXPECT_EQ(first->GetDataManager()->UserCurrentCoins, "77");

    // Well past the load delay, so a load the copy had scheduled would have run by now.
    Runtime().AdvanceSeconds(0.5f);
    EXPECT_EQ(first->GetDataManager()->UserCurrentCoins, "77") << "the copy never loaded over it";
}

TEST_F(GlobalManagerTest, TheLevelTableIsNoneUntilSet) {
    GlobalManager& manager = StartManager();
    EXPECT_EQ(manager.GetLevelList(), nullptr);
    // The innermost braces are one row in the order level number, waves, enemies per wave, so
    // Row(1) finds it by its first value.
    manager.SetLevelList(LevelList{{{1, 3, 8}}});
    ASSERT_NE(manager.GetLevelList(), nullptr);
    EXPECT_EQ(manager.GetLevelList()->Row(1)->enemies_each_wave, 8);
}

}  // namespace
}  // namespace Kestrel
