#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// Interfaces a component implements sit at different offsets in different
// classes; the remembered cast of one class must not be used for another.
struct Hittable {
    virtual ~Hittable() = default;
    virtual int Id() const = 0;
};
struct Named {
    virtual ~Named() = default;
    int padding[5] = {};
};

struct Plain : Behaviour {};
struct FirstBase : Behaviour, Hittable {
    int Id() const override { return 1; }
};
struct SecondBase : Behaviour, Named, Hittable {
    int Id() const override { return 2; }
};
struct Derived final : SecondBase {
    int Id() const override { return 3; }
};

TEST(TypedLookup, FindsClassesAndInterfacesAtTheirOwnOffsetsEveryTime) {
    Runtime runtime;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.AddComponent<Plain>();
    FirstBase& first = a.AddComponent<FirstBase>();
    b.AddComponent<Plain>();
    Derived& derived = b.AddComponent<Derived>();
    SecondBase& second = GameObject::Create("C").AddComponent<SecondBase>();

    // Asked twice: once to learn the cast, once from what was learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(a.GetComponent<Hittable>(), static_cast<Hittable*>(&first));
        ASSERT_EQ(b.GetComponent<Hittable>(), static_cast<Hittable*>(&derived));
        EXPECT_EQ(b.GetComponent<Hittable>()->Id(), 3);
        EXPECT_EQ(second.GetComponent<Hittable>()->Id(), 2);
        EXPECT_EQ(b.GetComponent<SecondBase>(), &derived) << "a base class finds the derived one";
        EXPECT_EQ(a.GetComponent<SecondBase>(), nullptr);
        EXPECT_EQ(a.GetComponent<Named>(), nullptr);
        EXPECT_EQ(b.GetComponent<Named>(), static_cast<Named*>(&derived));
        EXPECT_EQ(a.GetComponents<Behaviour>().size(), 2u);
        EXPECT_EQ(runtime.FindObjectsOfType<Hittable>().size(), 3u);
        EXPECT_EQ(b.GetComponent<const Derived>(), &derived);
    }
}

}  // namespace
