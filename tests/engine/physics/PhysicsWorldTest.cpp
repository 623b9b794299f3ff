/*
 * Checks how colliders and bodies join and leave the physics world, and that a runtime can be torn
 * down while they are in use. The tests change objects, components or meshes and read the world's
 * counters, in which a collider attached to a body adds no Bullet object of its own. Deactivation
 * shows in the counters at once, while destruction is checked after a further frame. The layer
 * name test at the end needs neither scene nor runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/log/Log.h"
#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

using PhysicsWorldTest = PhysicsScene;

TEST_F(PhysicsWorldTest, ObjectsLeaveTheWorldWhenDisabledOrDestroyed) {
    GameObject& box = Box("Box", {0, 0, 0});
    Rigidbody& ball = Ball("Ball", {0, 3, 0});
    GameObject& ballObject = ball.GetGameObject();
    EXPECT_EQ(World().ColliderCount(), 2);
    EXPECT_EQ(World().BodyCount(), 1);
    EXPECT_EQ(World().BulletObjectCount(), 2) << "the ball's collider lives inside its body";

    ballObject.SetActive(false);
    EXPECT_EQ(World().BulletObjectCount(), 1);
    ballObject.SetActive(true);
    EXPECT_EQ(World().BulletObjectCount(), 2);

    Destroy(ball);  // the body goes, its collider stays as a static one
    Steps(1);
    EXPECT_EQ(World().BodyCount(), 0);
    EXPECT_EQ(World().ColliderCount(), 2);
    const float y = ballObject.GetTransform().Position().y;
    Steps(10);
    // Compared exactly, since a static collider must not move at all; a body left behind would
    // have fallen during the ten frames.
    EXPECT_EQ(ballObject.GetTransform().Position().y, y);

    Destroy(box);
    Destroy(ballObject);
    Steps(1);
    EXPECT_EQ(World().ColliderCount(), 0);
    EXPECT_EQ(World().BulletObjectCount(), 0);
}

// Uses a plain TEST with its own runtime, because the fixture's runtime could not be destroyed in
// the middle of a test.
TEST(PhysicsWorldShutdownTest, RuntimeWithLiveBodiesAndContactsShutsDownCleanly) {
    // Under the address sanitizer this fails on any use of a Bullet object
    // after its world is gone, or anything left behind.
    auto runtime = std::make_unique<Runtime>();
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    for (int i = 0; i < 5; ++i) {
        GameObject& ball = GameObject::Create("Ball");
        // The centres start at y = 1 to 5 above a slab whose top is at 0.5, so the pile is
        // settling on it when the runtime goes.
        ball.GetTransform().SetPosition({0.0f, 1.0f + i, 0.0f});
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Rigidbody>();
    }
    runtime->Advance(30, Time::FixedDeltaTime);
    PhysicsWorld* world = runtime->FindModule<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->BodyCount(), 5);
    // Nothing is destroyed beforehand: the runtime itself has to take down the bodies and their
    // contacts. The world pointer is dead after this.
    runtime.reset();
    SUCCEED();
}

TEST_F(PhysicsWorldTest, MeshColliderJoinsOnceItHasAMeshAndLogsABrokenOneOnce) {
    GameObject& object = GameObject::Create("Level");
    MeshCollider& collider = object.AddComponent<MeshCollider>();
    EXPECT_FALSE(collider.IsInWorld()) << "waiting for its mesh";

    auto broken = std::make_shared<TriangleMesh>();
    broken->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 has no vertex, as the list above holds only 0 and 1; this is what makes the mesh
    // broken.
    broken->subMeshes = {{0, 1, 2}};
    LogCapture capture;
    collider.SetMesh(broken);
    // The same broken mesh a second time must not add a second warning.
    collider.SetMesh(broken);
    EXPECT_FALSE(collider.IsInWorld());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Level"), 1);

    auto good = std::make_shared<TriangleMesh>(*broken);
    // The third vertex makes index 2 valid. It goes into a copy, so the mesh already handed over
    // stays as it was.
    good->vertices.push_back({0, 0, 1});
    collider.SetMesh(good);
    EXPECT_TRUE(collider.IsInWorld());
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::Down()));
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::NameToLayer("Zombies"), -1);
    LayerMask::SetLayerName(12, "Zombies");
    EXPECT_EQ(LayerMask::NameToLayer("Zombies"), 12);
    // The unknown name adds no bit, which leaves 4096 + 16 = 4112.
    EXPECT_EQ(LayerMask::GetMask({"Zombies", "Water", "Nope"}), (1 << 12) | (1 << 4));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Zombies"})).Contains(12));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask({"Zombies"})).Contains(4));
    LogCapture capture;
    // Layers run from 0 to 31, one per bit of the mask, so 32 is refused with a warning.
    LayerMask::SetLayerName(32, "Past the end");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    LayerMask::SetLayerName(12, "");
}

}  // namespace
}  // namespace engine::testing
