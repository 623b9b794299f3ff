#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/services/RemoteConfigHttp.h"
#include "progress/GlobalManager.h"
#include "services/ServiceTexts.h"
#include "tests/engine/services/TinyHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

namespace Kestrel {
namespace {

// The menu's fetch end to end: the advert manager asks the real remote
// configuration, which downloads from a server on 127.0.0.1, and the level
// table and the advert value arrive in the game.
class RemoteConfigFetchTest : public Testing::ServicesTest {
protected:
    engine::Testing::TinyHttpServer server;
};

TEST_F(RemoteConfigFetchTest, TheLevelTableAndTheAdvertValueArriveFromTheServer) {
    ASSERT_TRUE(server.IsRunning());
    server.Set("/kestrel.json",
               {200, R"({"remote_ad_value":5.5,"level_table":"{\"levels\":[{\"level_number\":1,\"no_of_waves\":3,\"enemies_each_wave\":7}]}"})"});
    Services().SetRemoteConfig(std::make_shared<engine::RemoteConfigHttp>(*runtime, server.Url("/kestrel.json")));
    GlobalManager& global = engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();
    MakeManager(false);
    Run(0.2f);

    auto task = manager->FetchRemoteConfig();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task->done && std::chrono::steady_clock::now() < deadline) {
        runtime->Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(task->done);
    EXPECT_EQ(task->status, engine::RemoteFetchStatus::Success);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(manager->remoteAdValue, 5);
    ASSERT_NE(global.GetLevelList(), nullptr);
    ASSERT_EQ(global.GetLevelList()->levels.size(), 1u);
    EXPECT_EQ(global.GetLevelList()->levels[0].no_of_waves, 3);
    EXPECT_EQ(global.GetLevelList()->levels[0].enemies_each_wave, 7);
}

}  // namespace
}  // namespace Kestrel
