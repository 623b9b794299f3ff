/*
 * Tests when a Set counts as a change, what listeners are told and what Is answers, first for
 * floats and vectors, then for handles, shared pointers and raw pointers. ChangeLog is the common
 * probe: Watch hooks it to a Value, and each notice then stores the new value beside the previous
 * one. The typed suite repeats the same checks for each object kind, with Objects<T> supplying two
 * values to tell apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/events/Value.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector.h"

namespace Kestrel {
namespace {

// Records what change listeners were told, and the previous value they could read.
template <typename T>
struct ChangeLog {
    const Value<T>* value = nullptr;
    std::vector<T> seen;
    std::vector<T> previous;
    void OnChange(T current) {
        seen.push_back(current);
        previous.push_back(value->GetPrevious());
    }
    // The callback is bound to this log's address, so the log must not be moved while it watches.
    // The pointer is set before the listener is added because OnChange reads through it.
    void Watch(Value<T>& watched) {
        value = &watched;
        watched.AddChangeListener(Callback<T>::Bind(this, &ChangeLog::OnChange));
    }
};

TEST(ValueTest, SettingTheCurrentValueTellsNoOneButStillMovesThePrevious) {
    Value<float> value{1.0f};
    ChangeLog<float> log;
    log.Watch(value);

    value.Set(2.0f);
    // The first Set moves 1 to 2 and is reported. This one puts 2 over 2: no notice, but the
    // previous value goes from 1 to 2.
    value.Set(2.0f);
    EXPECT_EQ(log.seen, (std::vector<float>{2.0f}));
    EXPECT_EQ(value.GetPrevious(), 2.0f);
}

TEST(ValueTest, ListenersGetTheNewValueAndCanReadThePreviousOne) {
    Value<float> value{1.0f};
    ChangeLog<float> log;
    log.Watch(value);

    value.Set(3.0f);
    EXPECT_EQ(log.seen, (std::vector<float>{3.0f}));
    EXPECT_EQ(log.previous, (std::vector<float>{1.0f}));
}

TEST(ValueTest, TheSmallestChangeOfAFloatIsAChange) {
    Value<float> value{1.0f};
    ChangeLog<float> log;
    log.Watch(value);

    // The next float above 1 is about 1.00000012; a comparison with a tolerance would take it for
    // 1 and report nothing.
    const float next = std::nextafter(1.0f, 2.0f);
    value.Set(next);
    EXPECT_EQ(log.seen, (std::vector<float>{next}));
    EXPECT_FALSE(value.Is(1.0f));
}

TEST(ValueTest, VectorsChangeWhenAnyComponentDoes) {
    Value<engine::Vector3> value;
    ChangeLog<engine::Vector3> log;
    log.Watch(value);

    // A default vector is already zero, so this Set is no change and the one notice comes from the
    // next.
    value.Set({0.0f, 0.0f, 0.0f});
    value.Set({0.0f, 0.0f, 1e-30f});
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_TRUE(value.Is({0.0f, 0.0f, 1e-30f}));
}

// Object values of the three kinds a channel can hold: an engine handle,
// a shared game object, a raw pointer. Each gives two distinct objects that
// are alike in content, so only identity tells them apart.
struct Item {
    int id = 1;
    // Makes first and second equal in content, so a Value that compared the items instead of the
    // pointers would fail the identity test.
    bool operator==(const Item&) const = default;
};
class Marker : public engine::Behaviour {};

// Left without a body, so a kind added to ObjectKinds without its own specialisation does not
// compile.
template <typename T>
struct Objects;

template <>
struct Objects<engine::Handle<Marker>> {
    engine::Handle<Marker> first{engine::GameObject::Create("First").AddComponent<Marker>()};
    engine::Handle<Marker> second{engine::GameObject::Create("Second").AddComponent<Marker>()};
};
template <>
struct Objects<std::shared_ptr<Item>> {
    std::shared_ptr<Item> first = std::make_shared<Item>();
    std::shared_ptr<Item> second = std::make_shared<Item>();
};
template <>
struct Objects<Item*> {
    Item a;
    Item b;
    Item* first = &a;
    Item* second = &b;
};

template <typename T>
class ObjectValueTest : public ::testing::Test {
protected:
    // Must stay above m_Objects: members are built in declaration order, and the handle kind
    // creates game objects in this runtime.
    engine::Runtime m_Runtime;
    Objects<T> m_Objects;
    Value<T> m_Value;
    ChangeLog<T> m_Log;
    void SetUp() override { m_Log.Watch(m_Value); }
};

using ObjectKinds = ::testing::Types<engine::Handle<Marker>, std::shared_ptr<Item>, Item*>;
TYPED_TEST_SUITE(ObjectValueTest, ObjectKinds);

TYPED_TEST(ObjectValueTest, NoneMatchesNothingNotEvenNone) {
    EXPECT_FALSE(this->m_Value.Is(TypeParam{}));
    EXPECT_FALSE(this->m_Value.Is(this->m_Objects.first));
}

TYPED_TEST(ObjectValueTest, NoneOverNoneTellsNoOne) {
    this->m_Value.Set(TypeParam{});
    EXPECT_TRUE(this->m_Log.seen.empty());
}

TYPED_TEST(ObjectValueTest, ObjectsCompareByIdentity) {
    this->m_Value.Set(this->m_Objects.first);
    this->m_Value.Set(this->m_Objects.first);
    EXPECT_TRUE(this->m_Value.Is(this->m_Objects.first));
    EXPECT_FALSE(this->m_Value.Is(this->m_Objects.second));

    this->m_Value.Set(this->m_Objects.second);
    this->m_Value.Set(TypeParam{});
    // Four Sets give three notices: repeating first is silent, while second and then none are each
    // a change.
    ASSERT_EQ(this->m_Log.seen.size(), 3u);
    EXPECT_TRUE(this->m_Log.seen[0] == this->m_Objects.first);
    EXPECT_TRUE(this->m_Log.seen[1] == this->m_Objects.second);
    EXPECT_TRUE(this->m_Log.seen[2] == TypeParam{});
}

TEST(ObjectValueHandleTest, AHandleWhoseObjectIsGoneCountsAsNone) {
    engine::Runtime runtime;
    Marker& marker = engine::GameObject::Create("Item").AddComponent<Marker>();
    const engine::Handle<Marker> handle(marker);
    Value<engine::Handle<Marker>> value;
    ChangeLog<engine::Handle<Marker>> log;
    log.Watch(value);
    value.Set(handle);

    engine::Destroy(marker.GetGameObject());
    runtime.Frame(0.02f);
    EXPECT_FALSE(value.Is(handle));
    // None over a dead handle is none over none, so the count stays at the 1 from Set(handle).
    value.Set({});
    EXPECT_EQ(log.seen.size(), 1u);
}

}  // namespace
}  // namespace Kestrel
