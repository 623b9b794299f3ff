#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/events/SceneEvent.h"

namespace kestrel_test {
namespace {

class Door final : public engine::Behaviour {
public:
    void Open(int key) { opened.push_back(key); }
    std::vector<int> opened;
};

TEST(SceneEventTest, ACallbackBoundToADestroyedComponentIsSkipped) {
    engine::Runtime runtime;
    engine::SceneEvent<int> pickedUp;
    Door& door = engine::GameObject::Create("Door").AddComponent<Door>();
    std::vector<int> unbound;
    pickedUp.AddListener(door, &Door::Open);
    pickedUp.AddListener([&unbound](int key) { unbound.push_back(key); });

    pickedUp.Invoke(7);
    ASSERT_EQ(door.opened, std::vector<int>{7});
    engine::Destroy(door.GetGameObject());
    // Destruction waits for the end of the frame: still called until then.
    EXPECT_EQ(pickedUp.ListenerCount(), 2);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(pickedUp.ListenerCount(), 1);
    pickedUp.Invoke(8);  // would touch freed memory if the door were called
    EXPECT_EQ(unbound, (std::vector<int>{7, 8}));
}

TEST(SceneEventTest, ListenersEditedDuringInvokeTakeEffectAsDocumented) {
    engine::SceneEvent<> clicked;
    std::vector<std::string> calls;
    int second = 0;
    clicked.AddListener([&] {
        calls.push_back("first");
        clicked.RemoveListener(second);  // removed before its turn: not called
        clicked.AddListener([&] { calls.push_back("added"); });  // first called next time
    });
    second = clicked.AddListener([&] { calls.push_back("second"); });
    const int third = clicked.AddListener([&] { calls.push_back("third"); });

    clicked.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    EXPECT_TRUE(clicked.RemoveListener(third));
    EXPECT_FALSE(clicked.RemoveListener(third));
    clicked.Invoke();
    // The first listener adds another each time it runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
}  // namespace kestrel_test
