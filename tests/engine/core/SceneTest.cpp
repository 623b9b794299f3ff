/*
 * Checks scene loading: when a load takes effect, what it destroys, what it spares and whom it
 * tells. The fixture registers two scenes that each build one named object, and loads scene 0
 * before every test. A test then asks for another scene, runs frames and looks for the objects by
 * name. The shared destroyed counter shows whether the old scene's object was really torn down.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using namespace engine;

struct Counter : Behaviour {
    // Null until the scene's builder sets it, so OnDestroy checks before counting.
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

struct SceneFixture : ::testing::Test {
    int built = 0;
    int destroyed = 0;  // outlives the runtime, which tears objects down
    Runtime runtime;

    void SetUp() override {
        for (int index : {0, 1}) {
            // The builder runs at each load, long after this loop, so it takes the index by value
            // and reaches the counters through the fixture.
            runtime.Scenes().Register({index, "Scene" + std::to_string(index), [this, index] {
                                           ++built;
                                           auto& c = GameObject::Create("Object" + std::to_string(index))
                                                         .AddComponent<Counter>();
                                           c.destroyed = &destroyed;
                                       }});
        }
        // Takes effect within the call, so every test begins with Object0 present and no frame
        // run.
        runtime.Scenes().LoadSceneImmediately(0);
    }
};

TEST_F(SceneFixture, LoadingWaitsForTheEndOfTheFrameAndReplacesTheOldObjects) {
    runtime.Scenes().LoadScene(1);
    // The request alone changes nothing: the old scene and its object stay usable for the rest of
    // the frame.
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 0);
    EXPECT_NE(GameObject::Find("Object0"), nullptr);
    runtime.Frame(0.01f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Scene1");
    EXPECT_EQ(GameObject::Find("Object0"), nullptr);
    EXPECT_NE(GameObject::Find("Object1"), nullptr);
    // Exactly one, so Object0 was torn down once and the new scene's object was left alone.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SceneFixture, PersistentObjectsSurviveALoad) {
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("KeeperChild", &keeper.GetTransform());
    // Called on the child on purpose: the parent must be kept as well, or the child would lose the
    // tree it hangs in.
    runtime.Scenes().DontDestroyOnLoad(child);  // keeps the whole tree
    runtime.Scenes().LoadScene(1);
    runtime.Frame(0.01f);
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    // Kept objects belong to no scene, which the index -1 stands for.
    EXPECT_EQ(keeper.SceneIndex(), -1);
    EXPECT_EQ(child.SceneIndex(), -1);
}

TEST_F(SceneFixture, TheLoadedNotificationComesAfterAwakeAndCanBeRemoved) {
    std::vector<int> seen;
    // The returned number is the only way this test has to take the callback off again.
    int id = runtime.Scenes().AddSceneLoaded([&](int index) {
        seen.push_back(index);
        // Checked inside the callback, so the new scene's objects must already exist when it is
        // called.
        EXPECT_NE(GameObject::Find("Object" + std::to_string(index)), nullptr);
    });
    runtime.Scenes().LoadScene(1);
    runtime.Frame(0.01f);
    runtime.Scenes().RemoveSceneLoaded(id);
    // A second load after the removal; a callback still registered would add a 0 to the list.
    runtime.Scenes().LoadScene(0);
    runtime.Frame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(SceneFixture, AnAsynchronousLoadReportsProgressAndCompletes) {
    auto operation = runtime.Scenes().LoadSceneAsync(1);
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    // Progress may stand still between frames but must not fall, so each value is held against the
    // one before.
    float last = operation->Progress();
    int frames = 0;
    // The limit of 20 frames turns a load that never completes into a failed check instead of an
    // endless loop.
    while (!operation->IsDone() && frames < 20) {
        runtime.Frame(0.01f);
        EXPECT_GE(operation->Progress(), last);
        last = operation->Progress();
        ++frames;
    }
    EXPECT_GT(frames, 1) << "progress is reported over more than one frame";
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 1);
}

TEST_F(SceneFixture, UnknownScenesAreLoggedAndIgnored) {
    LogCapture logs;
    // Once by index and once by name, as the two lookups fail separately; each logs one error and
    // the active scene stays.
    runtime.Scenes().LoadScene(42);
    runtime.Scenes().LoadScene("Nowhere");
    runtime.Frame(0.01f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 0);
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

}  // namespace
