#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// Writes its name into a shared journal on each Update.
struct Stepper : Behaviour {
    Stepper(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    std::vector<std::string>& journal;
    std::string name;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        journal.push_back(name);
        if (onUpdate) onUpdate();
    }
};

// Has its Update through an intermediate class that adds nothing.
struct Middle : Stepper {
    using Stepper::Stepper;
};
struct Inherited final : Middle {
    using Middle::Middle;
};

// Has no per-frame hook of its own.
struct Quiet : Behaviour {};

struct StepFixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the runtime
    Runtime runtime;

    Stepper& Make(const std::string& name) { return GameObject::Create(name).AddComponent<Stepper>(journal, name); }
    void Step() {
        journal.clear();
        runtime.Frame(1.0f / 60.0f);
    }
};

TEST_F(StepFixture, ChangesDuringTheUpdatePassFollowCreationOrder) {
    Stepper& first = Make("first");
    Stepper& earlier = Make("earlier");
    Stepper& toggler = Make("toggler");
    Stepper& later = Make("later");
    Stepper& gone = Make("gone");
    Step();
    earlier.SetEnabled(false);
    later.SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "toggler", "gone"}));

    // The toggler brings back one before it (too late for this pass) and one
    // after it (still ahead), and turns one after it off.
    toggler.onUpdate = [&] {
        earlier.SetEnabled(true);
        later.SetEnabled(true);
        gone.SetEnabled(false);
        toggler.onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "toggler", "later"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "earlier", "toggler", "later"}));

    // Off and on again within one frame: stepped once, in its place.
    first.onUpdate = [&] {
        later.SetEnabled(false);
        later.SetEnabled(true);
        first.onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "earlier", "toggler", "later"}));
}

TEST_F(StepFixture, HooksInheritedThroughOtherClassesAreStepped) {
    GameObject& object = GameObject::Create("Mixed");
    object.AddComponent<Quiet>();
    object.AddComponent<Inherited>(journal, "inherited");
    object.AddComponent<Quiet>();
    Step();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"inherited"}));
}

TEST_F(StepFixture, InactiveObjectsAndDestroyedComponentsAreNotStepped) {
    Stepper& pooled = Make("pooled");
    Stepper& doomed = Make("doomed");
    Make("kept");
    Step();
    pooled.GetGameObject().SetActive(false);
    Destroy(doomed);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
    pooled.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"pooled", "kept"}));
}

}  // namespace
