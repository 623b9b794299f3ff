/*
 * Checks what sphere casts, overlaps and rays report about colliders placed at known distances, so
 * that hit distances and the order of results can be worked out by hand. Casts are expected
 * nearest first, overlaps in the order the colliders were created. Most queries run without a
 * simulation step, straight after the scene is built. The last test covers how a hit on a child's
 * collider leads to the body above it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

using ShapeQueryTest = PhysicsScene;

TEST_F(ShapeQueryTest, SphereCastFromInsideThePlayersCapsuleSkipsIt) {
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition({0, 1, 0});
    player.AddComponent<CapsuleCollider>();
    Box("Wall", {0, 1, 5}, {4, 4, 1});
    Box("Back wall", {0, 1, 8}, {4, 4, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.3f, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject()->Name(), "Wall");
    // The sphere's centre stops one radius short of the face at z = 4.5.
    EXPECT_NEAR(hit.distance, 4.2f, 2e-3f);
    // The hit point lies on the wall's face, while the distance is how far the sphere's centre
    // travelled, so the two differ by the radius of 0.3.
    EXPECT_NEAR(hit.point.z, 4.5f, 2e-3f);
    EXPECT_TRUE(Near(hit.normal, Vector3::Back(), 1e-3f));

    // The back wall's face is at z = 7.5, so its distance is 7.2 against 4.2, and the player's
    // capsule is left out here too.
    const std::vector<RaycastHit> all = Physics::SphereCastAll({0, 1.5f, 0}, 0.3f, Vector3::Forward());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].HitObject()->Name(), "Wall");
    EXPECT_EQ(all[1].HitObject()->Name(), "Back wall");
    EXPECT_LT(all[0].distance, all[1].distance);

    // From behind, the capsule is the first thing the sphere meets.
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, -3}, 0.3f, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject(), &player);
}

TEST_F(ShapeQueryTest, SphereCastGrazingPastAColliderMissesIt) {
    Box("Post", {1.0f, 0, 5});
    RaycastHit hit;
    // The sphere's edge passes 0.05 from the post's face.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.45f, Vector3::Forward(), hit, 10.0f));
    // The post's face is at x = 0.5, so a radius of 0.55 overlaps it by 0.05. The range of 10
    // takes in the post at z = 4.5, so the miss above is not a matter of reach.
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.55f, Vector3::Forward(), hit, 10.0f));
}

TEST_F(ShapeQueryTest, OverlapSphereListsCollidersInCreationOrderEveryTime) {
    // Created in an order unrelated to their distance from the centre.
    GameObject& far = Sphere("Far", {1.2f, 0, 0}, 0.5f);
    GameObject& touching = Box("Inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    GameObject& middle = Sphere("Middle", {0, 0.9f, 0}, 0.5f);
    Sphere("Outside", {5, 0, 0}, 0.5f);
    GameObject& trigger = Box("Trigger", {-1, 0, 0});
    trigger.GetComponent<BoxCollider>()->SetIsTrigger(true);

    // By distance to their surfaces the order would be Inside (0), Middle (0.4), Trigger (0.5),
    // Far (0.7), so a list sorted by distance would fail.
    const std::vector<Collider*> expected = {far.GetComponent<Collider>(), touching.GetComponent<Collider>(),
                                             middle.GetComponent<Collider>(), trigger.GetComponent<Collider>()};
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Physics::OverlapSphere(Vector3::Zero(), 1.0f), expected) << "run " << run;
        Steps(1);
    }
    // Leaving and rejoining the world keeps a collider's place.
    far.GetComponent<Collider>()->SetEnabled(false);
    far.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::Zero(), 1.0f), expected);

    // Triggers count by default; ignoring them takes just the trigger box off the four.
    const std::vector<Collider*> solids = Physics::OverlapSphere(Vector3::Zero(), 1.0f, Physics::AllLayers,
                                                                 QueryTriggerInteraction::Ignore);
    EXPECT_EQ(solids.size(), 3u);
    // The two radii add up to 1: a centre 0.8 away overlaps the outside sphere, one 2 away does
    // not.
    EXPECT_TRUE(Physics::CheckSphere({5, 0.8f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({5, 2, 0}, 0.5f));
}

TEST_F(ShapeQueryTest, QueriesReportTheBodyAndItsObjectForAChildCollider) {
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({0, 0, 5});
    // The crate has a body but no collider of its own. The lid's collider arrives later and must
    // still be tied to this body.
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& lid = GameObject::Create("Lid", &crate.GetTransform());
    lid.GetTransform().SetLocalPosition({0, 1, 0});
    auto& lidCollider = lid.AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &lidCollider);
    EXPECT_EQ(hit.rigidbody, &body);
    // The collider names the part that was struck, while HitObject gives the body's object. For a
    // collider without a body, such as the walls above, it is the collider's own object.
    EXPECT_EQ(hit.HitObject(), &crate);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 5}, 0.1f), std::vector<Collider*>{&lidCollider});
}

}  // namespace
}  // namespace engine::testing
