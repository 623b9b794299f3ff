#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

using RaycastIgnoringTest = PhysicsScene;

TEST_F(RaycastIgnoringTest, TheLookerOwnCollidersAreLeftOutAndTheNearestOtherIsHit) {
    // The looker: a body box with a child box in front of its eye.
    GameObject& looker = Box("Looker", {0, 0, 0}, {1, 2, 1});
    GameObject& visor = GameObject::Create("Visor", &looker.GetTransform());
    visor.GetTransform().SetLocalPosition({0, 0, 1});
    visor.AddComponent<BoxCollider>();
    GameObject& wall = Box("Wall", {0, 0, 6});
    Box("FarWall", {0, 0, 9});
    Physics::SyncTransforms();

    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastIgnoring({0, 0, 0}, Vector3::Forward(), hit, 20.0f, looker.GetTransform()));
    EXPECT_EQ(hit.HitObject(), &wall);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);

    // Without leaving the looker out, its own visor is in the way.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit, 20.0f));
    EXPECT_EQ(hit.HitObject(), &visor);

    // Leaving out the visor's tree leaves its parent in.
    ASSERT_TRUE(Physics::RaycastIgnoring({0, 0, -3}, Vector3::Forward(), hit, 20.0f, visor.GetTransform()));
    EXPECT_EQ(hit.HitObject(), &looker);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

    EXPECT_FALSE(Physics::RaycastIgnoring({0, 0, 0}, Vector3::Forward(), hit, 5.0f, looker.GetTransform()))
        << "nothing else within the distance";
}

}  // namespace
}  // namespace engine::testing
