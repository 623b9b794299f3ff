/*
 * Checks that TestManager::Instance() finds a live, active component in the current scene and
 * otherwise gives null without creating anything. Each test builds its own engine::Runtime before
 * the first GameObject and compares results by address, so an instance left from another object
 * would be noticed.
 */
#include <gtest/gtest.h>

#include "core/entity/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrel {
namespace {

class TestManager : public Singleton<TestManager> {};

TEST(SingletonTest, NoInstanceInTheSceneGivesNoneAndMakesNone) {
    engine::Runtime runtime;
    const auto objectsBefore = runtime.Objects().size();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(runtime.Objects().size(), objectsBefore);
}

TEST(SingletonTest, OnlyAnActiveInstanceIsFound) {
    engine::Runtime runtime;
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    hidden.AddComponent<TestManager>();
    hidden.SetActive(false);
    EXPECT_EQ(TestManager::Instance(), nullptr);

    // Hidden stays in the scene, so the last check also shows that an inactive instance does not
    // hide an active one.
    const TestManager& shown = engine::GameObject::Create("Shown").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &shown);
}

TEST(SingletonTest, AfterTheInstanceIsDestroyedTheNextOneIsFound) {
    engine::Runtime runtime;
    TestManager& first = engine::GameObject::Create("First").AddComponent<TestManager>();
    ASSERT_EQ(TestManager::Instance(), &first);

    engine::Destroy(first.GetGameObject());
    // A frame runs between the destroy request and the lookup; the test says nothing about the
    // time before it.
    runtime.Frame(0.02f);
    EXPECT_EQ(TestManager::Instance(), nullptr);
    const TestManager& second = engine::GameObject::Create("Second").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &second);
}

}  // namespace
}  // namespace Kestrel
