/*
 * Checks how modules plug into a Runtime: one instance per type, driven by the frame and told of
 * hierarchy changes. Small modules record what they are told, and the tests read those records
 * through the module the runtime hands back. The hierarchy test clears its record after each
 * action, so each expected list belongs to one action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/log/Log.h"

namespace {

struct Counter final : engine::RuntimeModule {
    // The id tells the two instances apart, so the test can see which one survived.
    explicit Counter(int id) : id(id) {}
    void OnFrameStart() override { ++frames; }
    int id = 0;
    int frames = 0;
};

TEST(Modules, ASecondModuleOfAnInstalledTypeIsRefusedAndTheFirstKeepsRunning) {
    engine::Runtime runtime;
    runtime.InstallModule(std::make_unique<Counter>(1));
    Counter* first = runtime.FindModule<Counter>();
    // Starts after the first install, so the single error belongs to the second.
    engine::LogCapture logs;
    runtime.InstallModule(std::make_unique<Counter>(2));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "already installed"), 1);
    // Compares addresses: the runtime must keep the very same module, not swap in an equal one.
    ASSERT_EQ(runtime.FindModule<Counter>(), first);
    EXPECT_EQ(first->id, 1);
    runtime.Frame(0.01f);
    EXPECT_EQ(first->frames, 1);
}

// Notes each object it hears of with its parent at that moment.
struct HierarchyLog final : engine::RuntimeModule {
    void OnHierarchyChanged(engine::GameObject& object) override {
        // Read during the call and stored as text, so the entry keeps the parent of that moment
        // even if the object moves or dies later.
        const engine::Transform* parent = object.GetTransform().Parent();
        heard.push_back(object.Name() + "@" + (parent ? parent->Name() : std::string("root")));
    }
    std::vector<std::string> heard;
};

struct Plain final : engine::Component {};

TEST(Modules, ModulesHearOfEveryMoveInTheHierarchyAndEveryDestructionAsked) {
    engine::Runtime runtime;
    // Asking for the module is enough here; no InstallModule call comes first.
    auto& log = runtime.Module<HierarchyLog>();
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    engine::GameObject& child = engine::GameObject::Create("Child", &a.GetTransform());
    // Gives B a child of its own, so Child has a place to move past when it is sent to index 0.
    engine::GameObject::Create("Sibling", &b.GetTransform());
    // Drops what the creations above reported.
    log.heard.clear();

    child.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Child@A", "Child@B"})) << "at the old place and the new";
    log.heard.clear();
    child.GetTransform().SetParent(&b.GetTransform());
    EXPECT_TRUE(log.heard.empty()) << "the same parent again is no move";

    child.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Child@B"}));
    log.heard.clear();

    auto& plain = child.AddComponent<Plain>();
    // The module hears of the object that holds the component, not of the component itself.
    engine::Destroy(plain);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Child@B"})) << "when asked, before the frame ends";
    log.heard.clear();
    engine::Destroy(child);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Child@B"}));
    runtime.Frame(0.01f);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Child@B", "Child@B"})) << "and again as it leaves the hierarchy";
}

}  // namespace
