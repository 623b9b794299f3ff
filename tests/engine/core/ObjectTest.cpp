/*
 * Checks how components and objects are found, how handles compare and die, and how layers are
 * guarded. The lookup tests put numbered Markers on small trees and read the ids back, so a wrong
 * order or a wrong pick shows as a wrong number. Derived and interface types stand beside them to
 * show that a lookup goes by the dynamic type.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using namespace engine;

struct Marker : Behaviour {
    int id = 0;
};
struct Special : Marker {};
class ITalker {
public:
    virtual ~ITalker() = default;
    virtual int Say() = 0;
};
// Say comes from a class unrelated to Behaviour, so finding a Talker by ITalker needs a cast
// across its two bases.
struct Talker : Behaviour, ITalker {
    int Say() override { return 7; }
};

TEST(Lookup, InChildrenIsDepthFirstInHierarchyOrderAndSkipsInactiveUnlessAsked) {
    Runtime runtime;
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.GetTransform());
    GameObject& a1 = GameObject::Create("A1", &a.GetTransform());
    GameObject& b = GameObject::Create("B", &root.GetTransform());
    // B gets its marker before A1 does, so a search in order of addition would give 3, 2 instead
    // of the 2, 3 expected below.
    b.AddComponent<Marker>().id = 3;
    a1.AddComponent<Marker>().id = 2;
    GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
    hidden.AddComponent<Marker>().id = 4;
    hidden.SetActive(false);
    a.GetTransform().SetSiblingIndex(0);

    auto ids = [](const std::vector<Marker*>& found) {
        std::vector<int> out;
        for (auto* m : found) out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2) << "A's subtree comes before B";
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{2, 3, 4}));
    // The object the search starts from is skipped too when it is inactive, not just its children.
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true)->id, 4);
}

TEST(Lookup, InParentStartsAtTheObjectItself) {
    Runtime runtime;
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Marker>().id = 1;
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    EXPECT_EQ(child.GetComponentInParent<Marker>()->id, 1);
    // With markers on both levels, the nearer one must win.
    child.AddComponent<Marker>().id = 2;
    EXPECT_EQ(child.GetComponentInParent<Marker>()->id, 2);
}

TEST(Lookup, ByDerivedOrInterfaceTypeAndAcrossTheScene) {
    Runtime runtime;
    GameObject& one = GameObject::Create("One");
    one.AddComponent<Marker>().id = 1;
    GameObject& two = GameObject::Create("Two");
    two.AddComponent<Special>().id = 2;
    two.AddComponent<Talker>();
    EXPECT_EQ(two.GetComponent<Marker>()->id, 2) << "a derived class answers for its base";
    ASSERT_NE(two.GetComponent<ITalker>(), nullptr);
    EXPECT_EQ(two.GetComponent<ITalker>()->Say(), 7);
    EXPECT_EQ(runtime.FindObjectOfType<Special>()->id, 2);
    // Leaves Two as the only active object, so the scene-wide search has to pass over the marker
    // with id 1.
    one.SetActive(false);
    EXPECT_EQ(runtime.FindObjectOfType<Marker>()->id, 2) << "inactive objects are skipped";
    // Counts the inactive Marker on One and the Special on Two, which is a Marker by inheritance.
    EXPECT_EQ(runtime.FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("One"), nullptr);
    EXPECT_EQ(GameObject::Find("Two"), &two);
}

TEST(Handles, CompareByTargetAndWorkForInterfaces) {
    Runtime runtime;
    GameObject& object = GameObject::Create("Talker");
    Talker& talker = object.AddComponent<Talker>();
    Handle<Talker> direct(&talker);
    Handle<Behaviour> asBase = direct;
    // ITalker is no engine type, so the handle is also given the component that implements it,
    // whose lifetime it follows.
    Handle<ITalker> asInterface(static_cast<ITalker*>(&talker), talker);
    EXPECT_TRUE(direct == asBase);
    EXPECT_EQ(asInterface->Say(), 7);
    EXPECT_FALSE(Handle<Talker>() == direct);
    EXPECT_TRUE(Handle<Talker>() == Handle<Marker>()) << "two empty handles are equal";
    Destroy(object);
    // A frame of zero length still carries out the pending destruction.
    runtime.Frame(0.0f);
    EXPECT_FALSE(asInterface);
    EXPECT_TRUE(direct == Handle<Talker>()) << "a dead handle reads as none";
}

TEST(Objects, LayersOutsideTheRangeAreRefused) {
    Runtime runtime;
    GameObject& object = GameObject::Create("Layered");
    object.SetLayer(8);
    LogCapture logs;
    // One value beyond each end: both are refused with an error of their own, and the layer stays
    // at 8.
    object.SetLayer(32);
    object.SetLayer(-1);
    EXPECT_EQ(object.Layer(), 8);
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

}  // namespace
