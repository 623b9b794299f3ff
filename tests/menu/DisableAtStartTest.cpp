/*
 * Checks that a component switches off the objects in its list on the first frame and not before,
 * leaving unlisted objects alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "menu/DisableAtStart.h"

namespace Kestrel {
namespace {

TEST(DisableAtStartTest, SwitchesItsObjectsOffAtStartAndSkipsMissingOnes) {
    engine::Runtime runtime;
    engine::GameObject& hint = engine::GameObject::Create("Hint");
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& disabler = engine::GameObject::Create("Disabler").AddComponent<DisableAtStart>();
    // The list mixes a live object, one destroyed before the first frame and an empty handle, so
    // starting must get past both kinds of missing entry.
    disabler.m_Objects = {engine::Handle<engine::GameObject>(&hint), engine::Handle<engine::GameObject>(&gone), {}};
    engine::Destroy(gone);
    EXPECT_TRUE(hint.ActiveSelf()) << "not before start";

    runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf()) << "objects not listed stay on";
}

}  // namespace
}  // namespace Kestrel
