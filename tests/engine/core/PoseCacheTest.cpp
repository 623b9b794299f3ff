/*
 * Checks that cached world poses never go stale and never differ from freshly computed ones. The
 * fixture builds a chain of three transforms and a separate root, and ReadAll fills their caches
 * before a test changes something. Results are then held against the parent's own transform or
 * against a FreshChain with the same local values. PoseSerial is tested alongside, since holders
 * of a copied pose rely on it to notice changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// Three levels whose world values are read (and so cached) before a change
// somewhere in the chain; each row's change must reach the grandchild.
struct PoseCacheFixture : ::testing::Test {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // objects below are created in this runtime.
    Runtime runtime;
    Transform& root = GameObject::Create("Root").GetTransform();
    Transform& middle = GameObject::Create("Middle", &root).GetTransform();
    Transform& leaf = GameObject::Create("Leaf", &middle).GetTransform();
    Transform& elsewhere = GameObject::Create("Elsewhere").GetTransform();

    PoseCacheFixture() {
        root.SetPosition({1, 2, 3});
        root.SetEulerAngles({10, 20, 30});
        middle.SetLocalPosition({0, 1, 0});
        // The scale makes the chain more than a sum of offsets: the leaf's local (0, 0, 1) becomes
        // (0, 1, 2) in the root's space, 2 from the scale and 1 from the middle's own offset.
        middle.SetLocalScale({2, 2, 2});
        leaf.SetLocalPosition({0, 0, 1});
        elsewhere.SetPosition({-5, 0, 0});
    }

    // Reads each kind of world value, since a value that was never read has no cached copy that
    // could go stale.
    void ReadAll() {
        for (Transform* t : {&root, &middle, &leaf, &elsewhere}) {
            (void)t->Position();
            (void)t->Rotation();
            (void)t->LossyScale();
            (void)t->LocalToWorldMatrix();
        }
    }
};

// A second chain built with the same local values and never read before, so
// nothing in it comes from a cache.
struct FreshChain {
    // Names the same three levels as the fixture but sets no pose; the test copies the local
    // values in.
    Transform& root = GameObject::Create("FreshRoot").GetTransform();
    Transform& middle = GameObject::Create("FreshMiddle", &root).GetTransform();
    Transform& leaf = GameObject::Create("FreshLeaf", &middle).GetTransform();
};

void ExpectSameBits(const Transform& cached, const Transform& fresh) {
    EXPECT_EQ(cached.Position(), fresh.Position());
    EXPECT_EQ(cached.Rotation(), fresh.Rotation());
    EXPECT_EQ(cached.LossyScale(), fresh.LossyScale());
    const Matrix4x4 a = cached.LocalToWorldMatrix();
    const Matrix4x4 b = fresh.LocalToWorldMatrix();
    // Compares single elements without a tolerance, so even a rounding difference between the two
    // ways of computing fails.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) EXPECT_EQ(a.Get(row, column), b.Get(row, column));
    }
}

TEST_F(PoseCacheFixture, EveryChangeUpTheChainReachesTheCachedValuesBelow) {
    struct Case {
        const char* why;
        std::function<void(PoseCacheFixture&)> change;
    };
    // The rows share one fixture and run in order, each starting from the pose the previous one
    // left.
    const Case cases[] = {
        {"the root moves", [](PoseCacheFixture& f) { f.root.SetPosition({4, 0, 0}); }},
        {"the root turns", [](PoseCacheFixture& f) { f.root.Rotate({0, 45, 0}); }},
        {"the middle grows", [](PoseCacheFixture& f) { f.middle.SetLocalScale({3, 1, 1}); }},
        {"the leaf itself moves", [](PoseCacheFixture& f) { f.leaf.SetLocalPosition({1, 1, 1}); }},
        {"the middle moves under another parent, keeping its local pose",
         [](PoseCacheFixture& f) { f.middle.SetParent(&f.elsewhere, false); }},
        {"two changes in a row, the second where the first already marked",
         [](PoseCacheFixture& f) {
             // The row before has moved the middle under elsewhere, so the top of the leaf's chain
             // is now that transform. Asking for it keeps this change above the leaf.
             Transform& top = f.leaf.Root();
             top.SetPosition({0, 7, 0});
             top.SetLocalEulerAngles({0, 0, 90});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Refills the caches before each row, as the previous change has marked some of them
        // stale.
        ReadAll();
        const Vector3 before = leaf.Position();
        const std::uint64_t serial = leaf.PoseSerial();
        c.change(*this);
        EXPECT_NE(leaf.PoseSerial(), serial) << "a reader keeping a copy must see the change";
        // Worked out from the parent and the leaf's local position, so it does not come from the
        // leaf's own cached world position.
        const Vector3 expected = leaf.Parent()->TransformPoint(leaf.LocalPosition());
        EXPECT_LT(Vector3::Distance(leaf.Position(), expected), 1e-5f);
        // Guards the row itself: a change that left the leaf in place would let a stale value pass
        // the check above.
        EXPECT_NE(leaf.Position(), before);
    }
}

TEST_F(PoseCacheFixture, CachedValuesAreTheSameToTheLastBitAsUncachedOnes) {
    ReadAll();
    root.SetPosition({3, -1, 2});
    (void)leaf.Position();  // cached under the new root pose
    // Comes after the leaf was cached again, so the leaf now has to notice a change in the middle
    // of the chain rather than at its top.
    middle.SetLocalRotation(Quaternion::Euler({5, 15, 25}));

    FreshChain fresh;
    // Local values are copied from the first chain, so both compute from identical input. The
    // root's scale and the leaf's rotation and scale are left out because neither chain sets them.
    fresh.root.SetLocalPosition(root.LocalPosition());
    fresh.root.SetLocalRotation(root.LocalRotation());
    fresh.middle.SetLocalPosition(middle.LocalPosition());
    fresh.middle.SetLocalRotation(middle.LocalRotation());
    fresh.middle.SetLocalScale(middle.LocalScale());
    fresh.leaf.SetLocalPosition(leaf.LocalPosition());
    ExpectSameBits(leaf, fresh.leaf);
    ExpectSameBits(middle, fresh.middle);
}

TEST_F(PoseCacheFixture, AnUnchangedPoseKeepsItsSerialAndAnUnrelatedChangeLeavesItAlone) {
    ReadAll();
    const std::uint64_t serial = leaf.PoseSerial();
    (void)leaf.Position();
    // Belongs to another tree, so it must not touch the leaf's serial; neither may the read above
    // nor the renaming below.
    elsewhere.SetPosition({9, 9, 9});
    leaf.GetGameObject().SetName("Renamed");
    EXPECT_EQ(leaf.PoseSerial(), serial);
}

}  // namespace
