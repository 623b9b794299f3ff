/*
 * Exercises object pools through their manager: filling, growth, reuse when full, manual and timed
 * release, and the refusals. A copy is spawned from a pool, marked with that pool's id through its
 * PoolableObject, and finds its way back by that id when the manager is asked to release it. Pools
 * with a release delay also queue a timed release at spawn, which the manager works off as frames
 * run. The tests therefore step the runtime by hand and read the pool's counts between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/pooling/ObjectPool.h"
#include "core/pooling/PoolableObject.h"
#include "core/pooling/PoolingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

constexpr float kStep = 0.02f;

// Counts the lifecycle a pooled copy goes through.
class Wakeful : public engine::Behaviour {
public:
    // Stays at 1 however often the copy is reused, since a copy wakes once in its life, not once
    // per use.
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Makes a separate template on each call, even for the same name. A test that needs two spawns to
// share a template must keep the reference, as the shell and grenade case does.
engine::TemplateRef Casing(const char* name = "Casing") {
    return std::make_shared<engine::Template>(name, [](engine::GameObject& root) { root.AddComponent<Wakeful>(); });
}

class PoolingTest : public ::testing::Test {
protected:
    // Goes through the manager, so an id already in use yields the existing pool and the sizes
    // passed here are ignored. Tests that need two pools pass different ids.
    ObjectPool& Pool(int minSize, int maxSize, float releaseDelay = PoolingManager::NeverRelease,
                     const char* id = "Casings") {
        ObjectPool* pool = manager.CreatePool(Casing(), minSize, maxSize, true, id, releaseDelay);
        return *pool;
    }

    // Keeps the order of handing out, so index 0 is the oldest use. That order is what the reuse
    // and release tests compare against.
    std::vector<engine::GameObject*> SpawnMany(ObjectPool& pool, int count) {
        std::vector<engine::GameObject*> spawned;
        for (int i = 0; i < count; ++i) spawned.push_back(pool.Spawn());
        return spawned;
    }

    engine::Runtime runtime;
    // Declared after runtime, so the manager's object is created in a runtime that already exists.
    PoolingManager& manager = engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
};

TEST_F(PoolingTest, APoolFillsToItsMinimumGrowsToItsMaximumThenReusesTheOldest) {
    ObjectPool& pool = Pool(10, 30);
    EXPECT_EQ(pool.AvailableCount(), 10);
    EXPECT_EQ(pool.Count(), 10);
    // Idle copies wait as inactive children of the manager.
    for (const auto* child : manager.GetTransform().Children()) EXPECT_FALSE(child->GetGameObject().ActiveSelf());

    // The first 10 spawns use up the prepared copies; the other 20 make the pool grow to its
    // limit.
    const std::vector<engine::GameObject*> spawned = SpawnMany(pool, 30);
    const std::set<engine::GameObject*> distinct(spawned.begin(), spawned.end());
    EXPECT_EQ(distinct.size(), 30u);
    EXPECT_EQ(pool.Count(), 30);
    EXPECT_EQ(pool.InUseCount(), 30);
    EXPECT_EQ(manager.GetTransform().ChildCount(), 30);

    // Full: the first in use comes back, and from then on the first and the
    // last of the in-use list trade places on every spawn.
    engine::GameObject* reused = pool.Spawn();
    EXPECT_EQ(reused, spawned[0]);
    // Taking the first swapped it with the last, so the list now starts with 29 and ends with 0;
    // the next spawn swaps them back.
    EXPECT_EQ(pool.Spawn(), spawned[29]);
    EXPECT_EQ(pool.Spawn(), spawned[0]);
    EXPECT_EQ(pool.Spawn(), spawned[29]);
    EXPECT_EQ(pool.Count(), 30);
}

TEST_F(PoolingTest, ACopyWakesWhenFirstHandedOutAndFiresItsEvents) {
    ObjectPool& pool = Pool(1, 1);
    engine::GameObject* object = pool.Spawn();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<Wakeful>()->awakes, 1);

    int used = 0;
    int released = 0;
    auto* poolable = object->GetComponent<PoolableObject>();
    // Added after the first spawn, so that use is not counted; the single use expected below comes
    // from the second spawn.
    poolable->OnUseEvent.AddListener([&] { ++used; });
    poolable->OnReleasedEvent.AddListener([&] { ++released; });
    EXPECT_EQ(poolable->PoolId(), "Casings");

    ASSERT_TRUE(manager.Release(object));
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(pool.Spawn(), object);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(object->GetComponent<Wakeful>()->awakes, 1);
}

TEST_F(PoolingTest, TheMostRecentlyReleasedObjectIsHandedOutNext) {
    ObjectPool& pool = Pool(3, 3);
    const auto spawned = SpawnMany(pool, 3);
    engine::GameObject& moved = engine::GameObject::Create("Elsewhere");
    // Moved away from the manager on purpose, to show that a release brings the object back.
    spawned[1]->GetTransform().SetParent(&moved.GetTransform());

    ASSERT_TRUE(manager.Release(spawned[1]));
    ASSERT_TRUE(manager.Release(spawned[0]));
    // Released objects go back under the manager.
    EXPECT_EQ(spawned[1]->GetTransform().Parent(), &manager.GetTransform());
    // Last in, first out: 1 was released before 0, so 0 comes out first.
    EXPECT_EQ(pool.Spawn(), spawned[0]);
    EXPECT_EQ(pool.Spawn(), spawned[1]);
}

TEST_F(PoolingTest, ReleasesThatAreRefusedChangeNothing) {
    ObjectPool& casings = Pool(2, 2);
    ObjectPool& shells = Pool(1, 1, PoolingManager::NeverRelease, "Shells");
    engine::GameObject* casing = casings.Spawn();
    engine::GameObject* shell = shells.Spawn();
    engine::GameObject& loose = engine::GameObject::Create("Loose");

    engine::LogCapture capture;
    ASSERT_TRUE(manager.Release(casing));
    EXPECT_FALSE(manager.Release(casing)) << "a second release of the same use";
    EXPECT_FALSE(casings.Release(shell->GetComponent<PoolableObject>())) << "another pool's object";
    EXPECT_FALSE(casings.Release(nullptr));
    EXPECT_FALSE(manager.Release(&loose)) << "not a pooled object";
    // Four calls were refused but only three errors are expected, so a refusal does not
    // necessarily log.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);

    EXPECT_EQ(casings.AvailableCount(), 2);
    EXPECT_EQ(casings.InUseCount(), 0);
    // The foreign release must not have touched the shell's own pool either.
    EXPECT_EQ(shells.InUseCount(), 1);
    EXPECT_TRUE(shell->ActiveSelf());
}

TEST_F(PoolingTest, AnObjectOfAnUnknownPoolIsRefused) {
    ObjectPool& pool = Pool(1, 1);
    engine::GameObject* object = pool.Spawn();
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    // Carries a pool id that the manager has no pool for, so the lookup fails although the
    // component is present.
    stray.AddComponent<PoolableObject>().Init("Nowhere");

    engine::LogCapture capture;
    EXPECT_FALSE(manager.Release(&stray));
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_TRUE(object->ActiveSelf());

    // A pooled object keeps its first pool id.
    object->GetComponent<PoolableObject>()->Init("Other");
    EXPECT_EQ(object->GetComponent<PoolableObject>()->PoolId(), "Casings");
}

TEST_F(PoolingTest, CreatePoolReturnsTheExistingPoolUnchanged) {
    ObjectPool& first = Pool(2, 4);
    ObjectPool* again = manager.CreatePool(Casing(), 8, 16, false, "Casings", 1.0f);
    EXPECT_EQ(again, &first);
    EXPECT_EQ(again->MinSize(), 2);
    EXPECT_EQ(again->MaxSize(), 4);
    // Still the first pool's 2 copies; a second fill to 8 would show up here as more children.
    EXPECT_EQ(manager.GetTransform().ChildCount(), 2);
}

TEST_F(PoolingTest, SpawnByTemplateKeepsOnePoolPerTemplateAndPlacesTheCopy) {
    const engine::TemplateRef shell = Casing("Shell");
    const engine::TemplateRef grenade = Casing("Grenade");
    engine::GameObject& hand = engine::GameObject::Create("Hand");
    hand.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});

    engine::GameObject* placed = manager.Spawn(shell, {1.0f, 2.0f, 3.0f}, engine::Quaternion::Identity());
    engine::GameObject* held =
        manager.Spawn(shell, {1.0f, 5.0f, 0.0f}, engine::Quaternion::Identity(), &hand.GetTransform());
    manager.Spawn(grenade, {}, engine::Quaternion::Identity());

    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetTransform().Parent(), &hand.GetTransform());
    // The position passed to Spawn is in world space even with a parent: the hand is at y = 5, so
    // world (1, 5, 0) becomes local (1, 0, 0).
    EXPECT_EQ(held->GetTransform().LocalPosition(), (engine::Vector3{1.0f, 0.0f, 0.0f}));

    ObjectPool* shells = manager.FindPool(PoolingManager::TemplatePoolId(shell));
    ASSERT_NE(shells, nullptr);
    // Pools made on demand for a template get the sizes 10 and 30, as the caller gives none.
    EXPECT_EQ(shells->MinSize(), 10);
    EXPECT_EQ(shells->MaxSize(), 30);
    EXPECT_EQ(shells->InUseCount(), 2);
    EXPECT_NE(manager.FindPool(PoolingManager::TemplatePoolId(grenade)), shells);
    EXPECT_EQ(manager.QueuedReleaseCount(), 0) << "template pools never release by time";
    EXPECT_EQ(manager.Spawn(nullptr, {}, engine::Quaternion::Identity()), nullptr);
    EXPECT_EQ(manager.SpawnById("Unknown"), nullptr);
}

TEST_F(PoolingTest, OnlyOneQueuedObjectGoesBackPerFrame) {
    ObjectPool& pool = Pool(5, 5, 0.01f);
    // Jitter of 0.05 s each: due at 0.01, 0.06, 0.11, 0.16, 0.21.
    auto scripted = ScriptedRandom::Install({0.0f});
    // The script must be installed before this, because spawning queues the releases and so fixes
    // their due times.
    SpawnMany(pool, 5);
    ASSERT_EQ(manager.QueuedReleaseCount(), 5);

    // One long frame makes every entry due at once.
    runtime.Frame(1.0f / 3.0f);
    // The long frame lasts 0.33 s, past the last due time of 0.21 s, yet only one object may have
    // gone back.
    std::vector<int> inUse{pool.InUseCount()};
    for (int i = 0; i < 5; ++i) {
        runtime.Frame(kStep);
        inUse.push_back(pool.InUseCount());
    }
    // 4 is left after the long frame, then one fewer per frame. The fifth short frame finds an
    // empty queue and changes nothing.
    EXPECT_EQ(inUse, (std::vector<int>{4, 3, 2, 1, 0, 0}));
}

TEST_F(PoolingTest, EqualDueTimesArePushedApartByTheJitter) {
    struct Row {
        // Scripted random value, from 0 to 1, and the gap in seconds it should put between two
        // equal due times.
        float draw;
        float gap;
        const char* why;
    };
    const Row rows[] = {
        {0.0f, 0.05f, "the smallest push"},
        {1.0f, 0.5f, "the largest push"},
    };
    for (const Row& row : rows) {
        // Outlives the local runtime, because the listeners hold a reference to it.
        std::vector<float> releaseTimes;
        // A fresh runtime per row starts the clock anew, so the first release is expected at 1 s
        // in both rows.
        engine::Runtime local;
        auto& pools = engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
        ObjectPool* pool = pools.CreatePool(Casing(), 2, 2, true, "Pair", 1.0f);
        auto scripted = ScriptedRandom::Install({row.draw});
        for (engine::GameObject* object : SpawnMany(*pool, 2)) {
            object->GetComponent<PoolableObject>()->OnReleasedEvent.AddListener(
                [&releaseTimes] { releaseTimes.push_back(engine::Time::Now()); });
        }
        // Covers the latest release, at 1.0 + 0.5 = 1.5 s. Frames of 0.01 s explain the tolerance
        // of 0.011: a release can only happen on a frame, so it may be one late.
        local.AdvanceSeconds(2.0f, 0.01f);
        ASSERT_EQ(releaseTimes.size(), 2u) << row.why;
        EXPECT_NEAR(releaseTimes[0], 1.0f, 0.011f) << row.why;
        EXPECT_NEAR(releaseTimes[1] - releaseTimes[0], row.gap, 0.011f) << row.why;
    }
}

TEST_F(PoolingTest, AQueuedReleaseForAnEarlierUseIsDropped) {
    ObjectPool& pool = Pool(1, 1, 1.0f);
    engine::GameObject* object = pool.Spawn();
    runtime.AdvanceSeconds(0.6f, kStep);
    // The pool is full: the same object is handed out again, due 1 s from now.
    ASSERT_EQ(pool.Spawn(), object);

    // Now at 1.1 s: the first use's entry came due at 1.0 s, the second use's is due at 1.6 s.
    runtime.AdvanceSeconds(0.5f, kStep);
    EXPECT_TRUE(object->ActiveSelf()) << "the first use's release must not end the second use";
    // At 1.7 s the second entry has come due as well, and this one does end the use.
    runtime.AdvanceSeconds(0.6f, kStep);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(manager.QueuedReleaseCount(), 0);
}

TEST_F(PoolingTest, AQueuedReleaseAfterAManualReleaseIsDroppedQuietly) {
    ObjectPool& pool = Pool(1, 1, 0.5f);
    engine::GameObject* object = pool.Spawn();
    // The entry queued at spawn stays behind and comes due at 0.5 s, when the object is already
    // back in the pool.
    ASSERT_TRUE(manager.Release(object));
    engine::LogCapture capture;
    runtime.AdvanceSeconds(1.0f, kStep);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(manager.QueuedReleaseCount(), 0);
}

TEST_F(PoolingTest, AMemberDestroyedWithItsNewParentIsNeverHandedOutAgain) {
    ObjectPool& pool = Pool(2, 2, 5.0f);
    engine::GameObject& zombie = engine::GameObject::Create("Zombie");
    engine::GameObject* onZombie = pool.Spawn();
    engine::GameObject* elsewhere = pool.Spawn();
    onZombie->GetTransform().SetParent(&zombie.GetTransform());
    // Lets the test see when the object is really gone, without reading through a dead pointer.
    const engine::Handle<engine::GameObject> watched(onZombie);

    engine::Destroy(zombie);
    // Still there until the frame ends, but already out of the pool, which
    // makes a replacement rather than reuse it.
    engine::GameObject* replacement = pool.Spawn();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, onZombie);
    EXPECT_NE(replacement, elsewhere);
    // The destroyed member no longer counts: these are the one elsewhere and the replacement.
    EXPECT_EQ(pool.Count(), 2);
    runtime.Frame(kStep);
    ASSERT_FALSE(watched);

    // Full again: reuse picks among the living only.
    EXPECT_EQ(pool.Spawn(), elsewhere);
    EXPECT_EQ(pool.Spawn(), replacement);

    // The dead member's timed release is dropped without touching it.
    runtime.AdvanceSeconds(6.0f, kStep);
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(pool.AvailableCount(), 2);
}

TEST_F(PoolingTest, APoolThatCanHoldNothingHandsOutNothing) {
    engine::LogCapture capture;
    // A maximum of 0 leaves no room to grow and nothing in use to take back.
    ObjectPool& empty = Pool(0, 0);
    EXPECT_EQ(empty.Spawn(), nullptr);

    ObjectPool* broken = manager.CreatePool(nullptr, 2, 2, true, "Broken", 1.0f);
    // The manager still returns a pool object for a null template; callers have to ask
    // IsInitialized, not just test the pointer.
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->IsInitialized());
    EXPECT_EQ(broken->Spawn(), nullptr);
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Kestrel
