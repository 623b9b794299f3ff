/*
 * Runs the advert manager's remote configuration fetch against a scripted service and checks what
 * reaches the level table, the advert value and the preferences. The fixture installs the fake
 * service and the global manager before it makes the advert manager, and its fetch helper steps
 * frames until the task is done. The fake keeps fetched values apart from active ones, so a
 * fetched value can be read only once an activation has copied it over. The number conversion and
 * the row arithmetic are checked by direct calls, with no fetch.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "services/LevelTableBounds.h"
#include "services/RemoteConfigActivation.h"
#include "services/ServiceTexts.h"
#include "tests/services/ServicesTestSupport.h"

namespace Kestrel {
namespace {

using engine::RemoteFetchStatus;

// A remote configuration that answers as told, on the next frame like a real one.
class FakeRemoteConfig final : public engine::IRemoteConfigService {
public:
    explicit FakeRemoteConfig(engine::Runtime& runtime) : m_Runtime(runtime) {}

    // The outcome is copied at the call, so changing answer or completes while a fetch is pending
    // affects the next one. The reply is queued, which lets the caller return before done runs.
    // The queued work holds a bare this, so the fake must outlive it.
    void Fetch(double, FetchCallback done) override {
        ++fetches;
        const bool complete = completes;
        const RemoteFetchStatus status = answer;
        m_Runtime.Module<engine::MainThreadQueue>().Post([this, done, complete, status] {
            // The status is stored before done is called, so a callback that reads Info() sees
            // this fetch. The time moves on success alone; after a failure it keeps its earlier
            // value.
            info.lastFetchStatus = status;
            if (status == RemoteFetchStatus::Success) info.fetchTimeMs = 1'700'000'000'000;
            done({complete, complete ? "" : "broken"});
        });
    }
    engine::RemoteFetchInfo Info() const override { return info; }
    // Replaces the whole active map instead of merging, so a key absent from the latest fetch
    // disappears even if an earlier one had it.
    void Activate(ActivateCallback done) override {
        ++activations;
        m_Runtime.Module<engine::MainThreadQueue>().Post([this, done] {
            active = fetched;
            done(true);
        });
    }
    // The entire text has to be a number: for "3.9x" std::stod uses 3 of 4 characters, so nothing
    // is returned. Text with no number, such as "lots" or an empty string, makes std::stod throw,
    // which also ends as nothing.
    std::optional<double> GetNumber(const std::string& key) const override {
        const auto found = active.find(key);
        if (found == active.end()) return std::nullopt;
        try {
            std::size_t used = 0;
            const double value = std::stod(found->second, &used);
            if (used != found->second.size()) return std::nullopt;
            return value;
        } catch (...) {
            return std::nullopt;
        }
    }
    // A missing key and an empty value both come back as an empty string, so a caller cannot tell
    // them apart here.
    std::string GetString(const std::string& key) const override {
        const auto found = active.find(key);
        return found == active.end() ? std::string() : found->second;
    }

    // Set apart from completes, so a test can pair a Failure status with either completion flag.
    RemoteFetchStatus answer = RemoteFetchStatus::Success;
    bool completes = true;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    engine::RemoteFetchInfo info;
    int fetches = 0;
    int activations = 0;

private:
    engine::Runtime& m_Runtime;
};

class RemoteConfigTest : public Testing::ServicesTest {
protected:
    // The base set-up goes first because it creates the runtime that the fake refers to. The
    // closing 0.2 s outlasts the 0.1 s load delay of the local advert and consent services.
    void SetUp() override {
        ServicesTest::SetUp();
        config = std::make_shared<FakeRemoteConfig>(*runtime);
        Services().SetRemoteConfig(config);
        global = &engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();
        MakeManager(false);
        Run(0.2f);
    }

    // Fetches and runs until the answer has been applied.
    std::shared_ptr<const RemoteConfigTask> Fetch() {
        auto task = manager->FetchRemoteConfig();
        // Ten frames at most, so a task that never finishes fails the check below instead of
        // hanging the run.
        for (int frame = 0; frame < 10 && !task->done; ++frame) runtime->Frame(1.0f / 60.0f);
        EXPECT_TRUE(task->done);
        return task;
    }

    // A row lists level number, waves and enemies per wave: {2, 4, 5} is level 2 with 4 waves of
    // 5.
    static LevelList Table(std::initializer_list<LevelSettings> rows) { return LevelList{std::vector<LevelSettings>(rows)}; }

    std::shared_ptr<FakeRemoteConfig> config;
    GlobalManager* global = nullptr;
};

constexpr const char* TwoLevels =
    R"({"levels":[{"level_number":1,"no_of_waves":2,"enemies_each_wave":3},{"level_number":2,"no_of_waves":4,"enemies_each_wave":5}]})";

TEST_F(RemoteConfigTest, AFetchMarksTheLaunchAndInstallsTheTableAndTheAdvertValue) {
    // The values go into fetched, not active, so they can arrive only if the manager activates
    // after the fetch.
    config->fetched = {{ServiceTexts::RemoteLevelTableKey, TwoLevels}, {ServiceTexts::RemoteAdValueKey, "3.9"}};
    EXPECT_EQ(Fetch()->status, RemoteFetchStatus::Success);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeys::RemoteConfigFetched), 10);
    ASSERT_NE(global->GetLevelList(), nullptr);
    EXPECT_EQ(*global->GetLevelList(), Table({{1, 2, 3}, {2, 4, 5}}));
    EXPECT_EQ(manager->remoteAdValue, 3) << "3.9 truncates to 3";

    // A second call in the same launch fetches again: once per launch is the caller's rule.
    Fetch();
    EXPECT_EQ(config->fetches, 2);
}

TEST_F(RemoteConfigTest, AFailedFetchChangesNothingAndIsLogged) {
    struct Case {
        const char* why;
        RemoteFetchStatus status;
        bool completes;
    };
    // Both rows report Failure and differ only in the completion flag, so a completed fetch with a
    // bad status must also be turned away before activation.
    const Case cases[] = {
        {"the fetch failed", RemoteFetchStatus::Failure, true},
        {"the fetch never completed", RemoteFetchStatus::Failure, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        global->SetLevelList(Table({{1, 1, 1}}));
        manager->remoteAdValue = 7;
        config->answer = c.status;
        config->completes = c.completes;
        // The waiting table is valid and differs from the one held, so a mistaken activation would
        // show up in the comparison.
        config->fetched = {{ServiceTexts::RemoteLevelTableKey, TwoLevels}};
        engine::LogCapture log;
        Fetch();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(config->activations, 0);
        EXPECT_EQ(*global->GetLevelList(), Table({{1, 1, 1}}));
        EXPECT_EQ(manager->remoteAdValue, 7);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeys::RemoteConfigFetched), 10) << "marked whatever the outcome";
    }
}

TEST_F(RemoteConfigTest, TheLevelTableValueDecidesWhatIsInstalled) {
    struct Case {
        const char* why;
        std::optional<std::string> value;  // none: the key is missing
        std::optional<LevelList> expected;  // none: the table held so far stays
    };
    const LevelList held = Table({{1, 9, 9}});
    // The caps cut from above only: 2147483647 waves become MaximumWaves, while 0 and -3 arrive
    // unchanged.
    const Case cases[] = {
        {"an empty value keeps the table", std::string(), held},
        {"a missing key keeps the table", std::nullopt, held},
        {"an unreadable value installs the built-in table", std::string("{not json"),
         RemoteConfigActivation::DefaultLevelTable()},
        {"a table of the wrong shape installs the built-in table", std::string(R"({"levels":[{"no_of_waves":"x"}]})"),
         RemoteConfigActivation::DefaultLevelTable()},
        {"counts past the caps are cut", std::string(R"({"levels":[{"level_number":1,"no_of_waves":2147483647,"enemies_each_wave":100000}]})"),
         Table({{1, LevelTableBounds::MaximumWaves, LevelTableBounds::MaximumZombiesPerWave}})},
        {"rows of 0 or less stay in place for the controller to skip",
         std::string(R"({"levels":[{"level_number":1,"no_of_waves":0,"enemies_each_wave":5},{"level_number":2,"no_of_waves":-3,"enemies_each_wave":2}]})"),
         Table({{1, 0, 5}, {2, -3, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        global->SetLevelList(held);
        // With no value the map stays empty, and activation then empties the active one too, so
        // the previous row's table cannot leak into the missing-key case.
        config->fetched.clear();
        if (c.value) config->fetched[ServiceTexts::RemoteLevelTableKey] = *c.value;
        Fetch();
        ASSERT_NE(global->GetLevelList(), nullptr);
        EXPECT_EQ(*global->GetLevelList(), *c.expected);
    }
    EXPECT_FALSE(RemoteConfigActivation::DefaultLevelTable().levels.empty());
}

TEST_F(RemoteConfigTest, TheAdvertValueIsANumberTruncatedOrZero) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Whole, truncated (both signs), not a number, too large for 32 bits.
    const Case cases[] = {{"5", 5}, {"3.9", 3}, {"-2.7", -2}, {"lots", 0}, {"1e12", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Writes straight to the active values, since ReadAdValue is called without a fetch.
        // Truncation goes toward zero, so -2.7 gives -2 and not -3; 1e12 parses as a number but
        // exceeds 2147483647, so it gives 0.
        config->active = {{ServiceTexts::RemoteAdValueKey, c.text}};
        EXPECT_EQ(RemoteConfigActivation::ReadAdValue(*config), c.expected);
    }
}

TEST(LevelTableBoundsTest, TheZombieTotalOfARowNeverOverflows) {
    struct Case {
        LevelSettings row;
        std::int64_t expected;
    };
    // A count of 0 or less makes the total 0, so 3 waves of -1 give 0 and not -3. The last row
    // needs 64-bit multiplication: its product is about 4.6e18, which still fits below the signed
    // limit of about 9.2e18.
    const Case cases[] = {
        {{1, 3, 4}, 12},
        {{1, 0, 4}, 0},
        {{1, 3, -1}, 0},
        {{1, 2147483647, 2147483647}, std::int64_t{2147483647} * 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelTableBounds::ZombieTotal(c.row), c.expected);
    EXPECT_FALSE(LevelTableBounds::IsPlayableRow({1, 0, 1}));
    EXPECT_TRUE(LevelTableBounds::IsPlayableRow({1, 1, 1}));
}

}  // namespace
}  // namespace Kestrel
