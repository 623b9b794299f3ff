/*
 * Drives the remote config service against a small HTTP server owned by the fixture and a
 * temporary data folder. Values take three steps: Fetch downloads them, Activate makes the fetched
 * ones current, and GetString and GetNumber read the current ones. Answers reach their callbacks
 * as the Runtime runs frames, so the helpers call Frame. The service also keeps its state in a
 * file in the folder, which lets the tests play a second launch or a damaged file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/services/HttpFetch.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteConfigHttp.h"
#include "tests/engine/services/TinyHttpServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds a number as text, JSON nested in a text, a plain number and a boolean, which the getters
// treat differently.
constexpr const char* Document = R"({"remote_ad_value":"3.9","level_table":"{\"levels\":[]}","count":7,"on":true})";

class RemoteConfigHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a writable buffer, and the
        // folder is known only afterwards. NewRuntime comes last because it hands that folder to
        // the Runtime.
        std::string pattern = (fs::temp_directory_path() / "kestrel-remote-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ASSERT_TRUE(server.IsRunning());
        server.Set("/config.json", {200, Document});
        NewRuntime();
    }

    // The service goes before the Runtime it was built on, and the folder last, after its users.
    void TearDown() override {
        config.reset();
        runtime.reset();
        fs::remove_all(folder);
    }

    // The old Runtime is gone before the new one is made, so the two never overlap. The folder
    // stays, which makes this a new launch with the same stored data.
    void NewRuntime() {
        config.reset();
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        runtime->App().persistentDataPath = folder.string();
    }

    std::shared_ptr<RemoteConfigHttp> Make(const std::string& url, HttpFetchLimits limits = {}) {
        config = std::make_shared<RemoteConfigHttp>(*runtime, url, limits);
        return config;
    }

    // Fetches and waits (bounded) for the answer on the main thread.
    RemoteFetchTask FetchAndWait(double lifetime = 0.0) {
        bool answered = false;
        RemoteFetchTask result;
        config->Fetch(lifetime, [&](const RemoteFetchTask& task) {
            answered = true;
            result = task;
        });
        // The bound turns a lost answer into a failed check instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            runtime->Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return one.
        EXPECT_TRUE(answered);
        return result;
    }

    bool Activate() {
        bool activated = false;
        config->Activate([&](bool fresh) { activated = fresh; });
        runtime->Frame(1.0f / 60.0f);
        return activated;
    }

    fs::path folder;
    Testing::TinyHttpServer server;
    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<RemoteConfigHttp> config;
};

TEST_F(RemoteConfigHttpTest, FetchesOverHttpAndReadsTheActivatedValues) {
    Make(server.Url("/config.json"));
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::NoFetchYet);
    const RemoteFetchTask task = FetchAndWait();
    EXPECT_TRUE(task.completed);
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_GT(config->Info().fetchTimeMs, 0);
    EXPECT_EQ(server.Requests(), 1);

    EXPECT_EQ(config->GetString("remote_ad_value"), "") << "nothing is read before activation";
    EXPECT_TRUE(Activate());
    EXPECT_FALSE(Activate()) << "nothing new the second time";
    EXPECT_EQ(config->GetNumber("remote_ad_value"), 3.9);
    EXPECT_EQ(config->GetNumber("count"), 7.0);
    EXPECT_EQ(config->GetNumber("on"), std::nullopt);
    // A text that is not wholly a number gives none, but GetString still returns it.
    EXPECT_EQ(config->GetNumber("level_table"), std::nullopt);
    EXPECT_EQ(config->GetString("level_table"), R"({"levels":[]})");
    EXPECT_EQ(config->GetString("count"), "7");
    EXPECT_EQ(config->GetString("missing"), "");
}

TEST_F(RemoteConfigHttpTest, AFetchWithinTheCacheLifetimeIsServedFromTheLastOne) {
    Make(server.Url("/config.json"));
    FetchAndWait();
    // The last fetch is moments old, far within 3600 s, so the answer comes without a transfer.
    FetchAndWait(3600.0);
    EXPECT_EQ(config->TransferCount(), 1);
    EXPECT_EQ(server.Requests(), 1);
    FetchAndWait(0.0);  // a lifetime of zero always asks the server
    EXPECT_EQ(server.Requests(), 2);

    // The last fetch is kept with its time: a new launch still serves it from the cache.
    NewRuntime();
    Make(server.Url("/config.json"));
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::Success);
    FetchAndWait(3600.0);
    EXPECT_EQ(server.Requests(), 2);
    // The first launch never activated its fetch, so the stored copy still has something fresh to
    // give.
    EXPECT_TRUE(Activate());
    EXPECT_EQ(config->GetNumber("count"), 7.0);
}

TEST_F(RemoteConfigHttpTest, EveryKindOfFailureIsAFailedFetchThatKeepsTheValues) {
    // Spaces before {} are valid JSON, so the size alone, 2002 bytes against a limit of 1024,
    // makes this fail.
    server.Set("/big", {200, std::string(2000, ' ') + "{}"});
    server.Set("/array", {200, "[1,2,3]"});
    server.Set("/garbage", {200, "{\"a\":"});
    server.Set("/slow", {200, Document, 3000});
    struct Case {
        const char* why;
        std::string url;
    };
    const Case cases[] = {
        {"no URL set", ""},
        {"not found", server.Url("/missing")},
        {"larger than the limit", server.Url("/big")},
        {"not an object", server.Url("/array")},
        {"not JSON", server.Url("/garbage")},
        {"too slow", server.Url("/slow")},
        {"a protocol that is not allowed", "ftp://127.0.0.1/config.json"},
        {"nobody listening", "http://127.0.0.1:1/config.json"},
    };
    HttpFetchLimits limits;
    limits.maximumBytes = 1024;
    limits.totalTimeoutMs = 500;
    limits.connectTimeoutMs = 500;
    Make(server.Url("/config.json"), limits);
    // A good fetch comes first, so that there are active values and a fetch time for the failures
    // to leave alone.
    FetchAndWait();
    Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::int64_t before = config->Info().fetchTimeMs;
        // A new service on the same folder takes over the stored time and values; that is how they
        // carry over from case to case.
        config = std::make_shared<RemoteConfigHttp>(*runtime, c.url, limits);
        LogCapture log;
        const RemoteFetchTask task = FetchAndWait();
        // completed says that the fetch came to an answer, not that it succeeded; the status tells
        // which.
        EXPECT_TRUE(task.completed);
        EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::Failure);
        EXPECT_EQ(config->Info().fetchTimeMs, before) << "the time is of the last successful fetch";
        EXPECT_EQ(log.Count(LogLevel::Warning, "failed"), 1);
        EXPECT_FALSE(Activate());
        EXPECT_EQ(config->GetNumber("count"), 7.0) << "the values active before stay";
    }
}

TEST_F(RemoteConfigHttpTest, FileUrlsWorkAndValuesOfOtherKindsAreLeftOut) {
    const fs::path file = folder / "document.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // fetch opens it.
    std::ofstream(file) << R"({"keep":"yes","list":[1],"object":{"a":1},"nothing":null,"n":2.5})";
    Make("file://" + file.string());
    LogCapture log;
    FetchAndWait();
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_EQ(log.Count(LogLevel::Warning, "left out"), 3);
    Activate();
    EXPECT_EQ(config->GetString("keep"), "yes");
    EXPECT_EQ(config->GetString("list"), "");
    EXPECT_EQ(config->GetNumber("n"), 2.5);
}

TEST_F(RemoteConfigHttpTest, AStoppedServiceStopsItsTransferAndAnswersThatItDidNotComplete) {
    server.Set("/slow", {200, Document, 5000});
    Make(server.Url("/slow"));
    std::optional<RemoteFetchTask> answer;
    config->Fetch(0.0, [&](const RemoteFetchTask& task) { answer = task; });
    const auto started = std::chrono::steady_clock::now();
    config->Stop();
    config.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "the transfer is stopped, not waited out";
    // The test has already let go of the service here; the callback must still have its answer by
    // the end of this frame.
    runtime->Frame(1.0f / 60.0f);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->completed);
}

TEST_F(RemoteConfigHttpTest, AStoredFileThatCannotBeReadStartsEmpty) {
    // Written before Make, since the service reads its file when it is constructed.
    std::ofstream(folder / RemoteConfigHttp::FileName) << "not json at all";
    LogCapture log;
    Make("");
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::NoFetchYet);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The service is made as the menu first asks for it: a damaged part of the
// kept file (here a flag that is not a boolean) used to throw out of there.
TEST_F(RemoteConfigHttpTest, AStoredFileWithDamagedPartsKeepsTheRestWithAWarningForEach) {
    std::ofstream(folder / RemoteConfigHttp::FileName)
        << R"({"status":"success","fetch_time_ms":-9223372036854775808,"activated":"yes",)"
        << R"("fetched":{"count":7},"active":{"count":7,"list":[1]}})";
    LogCapture log;
    ASSERT_NO_THROW(Make(server.Url("/config.json")));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "the time, the flag and the list";
    EXPECT_EQ(config->Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_EQ(config->Info().fetchTimeMs, 0);
    // Nothing was activated in this launch: the value comes from the active part of the file.
    EXPECT_EQ(config->GetNumber("count"), 7.0);
    EXPECT_EQ(config->GetString("list"), "") << "left out, as a download would leave it out";
    // A fetch time of none is never young enough for the cache.
    FetchAndWait(3600.0);
    EXPECT_EQ(server.Requests(), 1);
}

}  // namespace
}  // namespace engine
