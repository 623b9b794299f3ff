// The serials that let caches of "who listens here" and of layers hold
// while nothing changes: each change that can make a cache wrong raises its
// serial, and the physics step relies on that.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using namespace engine;

// An empty behaviour is all the rows need: something that can be added, looked up and disabled,
// with no callback of its own that could disturb the serials.
struct Listener : Behaviour {};

struct SerialRow {
    const char* why;
    // Gets the object already set up with a Listener on layer 3, and a second, unrelated object
    // that a row may use as the new parent.
    std::function<void(GameObject& object, GameObject& parent)> change;
    // Both flags are exact: false demands that the serial stays equal, so a needless raise fails
    // the row just as a missed one does.
    bool raisesReceivers;
    bool raisesLayers;
};

class ChangeSerialTest : public ::testing::TestWithParam<SerialRow> {};

TEST_P(ChangeSerialTest, RisesExactlyForTheChangesItStandsFor) {
    const SerialRow& row = GetParam();
    Runtime runtime;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = GameObject::Create("Object");
    // Added before the serials are read, so its own raise falls outside the measurement, and the
    // row that disables a behaviour finds one to disable.
    object.AddComponent<Listener>();
    // The rows build on this value: setting 3 again is no change, while 4 is one.
    object.SetLayer(3);
    // The serials are read through the classes, not through an object, so the test compares with a
    // snapshot and never with a fixed number.
    const std::uint64_t receivers = Component::ReceiverSerial();
    const std::uint64_t layers = GameObject::LayerSerial();

    row.change(object, parent);
    // Only inequality is checked, so a change may raise its serial by more than one step.
    EXPECT_EQ(Component::ReceiverSerial() != receivers, row.raisesReceivers);
    EXPECT_EQ(GameObject::LayerSerial() != layers, row.raisesLayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChangeSerialTest,
    ::testing::Values(
        SerialRow{"a component added", [](GameObject& o, GameObject&) { o.AddComponent<Listener>(); }, true, false},
        SerialRow{"a behaviour disabled",
                  [](GameObject& o, GameObject&) { o.GetComponent<Listener>()->SetEnabled(false); }, true, false},
        SerialRow{"an object deactivated", [](GameObject& o, GameObject&) { o.SetActive(false); }, true, false},
        SerialRow{"an object moved under another parent",
                  [](GameObject& o, GameObject& p) { o.GetTransform().SetParent(&p.GetTransform()); }, true, false},
        SerialRow{"a layer changed", [](GameObject& o, GameObject&) { o.SetLayer(4); }, false, true},
        // Unchanged and refused layers leave every copy right.
        SerialRow{"the same layer set again", [](GameObject& o, GameObject&) { o.SetLayer(3); }, false, false},
        SerialRow{"a layer out of range, refused",
                  [](GameObject& o, GameObject&) {
                      // Lives only inside this row's change, so the count covers the refused call
                      // and nothing from the setup.
                      LogCapture logs;
                      o.SetLayer(40);
                      EXPECT_EQ(logs.Count(LogLevel::Error), 1);
                  },
                  false, false},
        SerialRow{"a pose changed",
                  [](GameObject& o, GameObject&) {
                      // Moving an object alters neither who listens nor its layer, so a body that
                      // moves in each step must not spoil either cache.
                      o.GetTransform().SetPosition({1, 2, 3});
                  },
                  false, false}),
    [](const ::testing::TestParamInfo<SerialRow>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
