/*
 * Checks how a Transform combines its local pose with its parent's, and how the hierarchy reacts
 * to reparenting, searching and deactivation. Each test gets a new runtime holding one parent and
 * one child, so poses set in one test don't carry over. Most tests set a pose in one space and
 * read it back in the other, comparing within a tolerance because rotations leave rounding error.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "tests/engine/math/MathTestSupport.h"

namespace {

using namespace engine;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(mathtest::VectorNear(actual, expected, tolerance));
}

// Members are built in declaration order, so the runtime must stay first: GameObject::Create takes
// no runtime argument and is called by the two lines after it.
struct TransformFixture : ::testing::Test {
    Runtime runtime;
    Transform& parent = GameObject::Create("Parent").GetTransform();
    Transform& child = GameObject::Create("Child", &parent).GetTransform();
};

TEST_F(TransformFixture, WorldPoseComposesParentTranslationRotationAndScale) {
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // +Z turns to +X
    parent.SetLocalScale({2, 2, 2});
    // The local point is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by 10 to give x =
    // 12. TransformVector applies scale and rotation, so its length is 2; TransformDirection
    // applies rotation alone, so its length stays 1.
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    ExpectNear(child.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child.TransformDirection({0, 0, 1}), {1, 0, 0});

    // Setting a world position goes back through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4,
    // 0), the turn about Y leaves it alone, and scale 2 halves it to (0, 2, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST_F(TransformFixture, ReparentingKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    parent.SetPosition({5, 0, 0});
    child.SetLocalPosition({1, 0, 0});
    Transform& other = GameObject::Create("Other").GetTransform();
    other.SetPosition({0, 3, 0});

    // With true the world position (6, 0, 0) stays and the local one is recomputed against the new
    // parent at (0, 3, 0), giving (6, -3, 0).
    child.SetParent(&other, true);
    ExpectNear(child.Position(), {6, 0, 0});
    ExpectNear(child.LocalPosition(), {6, -3, 0});
    EXPECT_EQ(parent.ChildCount(), 0);

    // With false the local (6, -3, 0) stays, so the child jumps in the world to 5 + 6 = 11 on x.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {6, -3, 0});
    ExpectNear(child.Position(), {11, -3, 0});
}

TEST_F(TransformFixture, AnObjectCannotBeParentedUnderItsOwnDescendant) {
    LogCapture logs;
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

TEST_F(TransformFixture, FindLooksAtChildrenAndFindDeepWalksDepthFirst) {
    // The grandchild is created before the second "Target", but Find still skips it because it
    // isn't a direct child of the parent.
    Transform& grand = GameObject::Create("Target", &child).GetTransform();
    Transform& later = GameObject::Create("Target", &parent).GetTransform();
    EXPECT_EQ(parent.Find("Target"), &later);
    EXPECT_EQ(parent.FindDepthFirst("Target"), &grand) << "the first child's subtree comes first";
    EXPECT_EQ(parent.Find("Missing"), nullptr);
    EXPECT_TRUE(grand.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(grand));
}

TEST_F(TransformFixture, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    Transform& other = GameObject::Create("Off").GetTransform();
    other.GetGameObject().SetActive(false);
    child.SetParent(&other);
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    child.SetParent(&parent);
    EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

TEST_F(TransformFixture, LookAtTurnsForwardTowardThePoint) {
    parent.SetPosition({0, 0, 0});
    parent.LookAt(Vector3{3, 0, 3});
    ExpectNear(parent.Forward(), Vector3{1, 0, 1}.Normalized());
    EXPECT_NEAR(parent.EulerAngles().y, 45.0f, 1e-3f);
}

struct PoseCount final : IPoseListener {
    void OnLocalPoseChanged() override { ++heard; }
    int heard = 0;
};

TEST_F(TransformFixture, APoseListenerHearsEveryPoseSetOnItsTransformOnly) {
    PoseCount listener;
    child.SetPoseListener(&listener);
    child.SetLocalScale({2, 2, 2});
    child.SetLocalEulerAngles({0, 0, 30});
    // A world-space setter rewrites the local pose too, so it counts as the third call.
    child.SetPosition({1, 2, 3});
    EXPECT_EQ(listener.heard, 3);
    parent.SetLocalEulerAngles({0, 45, 0});
    EXPECT_EQ(listener.heard, 3) << "a parent's turn leaves the child's local pose alone";
    // The listener is a local that dies before the fixture's runtime, so it is detached here; the
    // scale set afterwards also proves that null stops the calls.
    child.SetPoseListener(nullptr);
    child.SetLocalScale({1, 1, 1});
    EXPECT_EQ(listener.heard, 3);
}

}  // namespace
