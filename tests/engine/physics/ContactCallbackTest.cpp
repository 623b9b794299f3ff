/*
 * Plays small scenes and checks which trigger and collision callbacks reach an object, in which
 * step and in what order. A ContactLog added to an object turns its callbacks into entries stamped
 * with the world's step count, and the tests read those entries after advancing the scene with
 * Steps. Where timing matters, start positions and speeds are chosen so that the step of a contact
 * can be worked out by hand. The layer test keeps no log and judges by where the balls end up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ContactLog.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

// The three pointers stay null until a test calls MakeCrossing; tests that build their own scene
// leave them alone. They are borrowed from the scene, so none may be used after its object is
// destroyed.
class ContactCallbackTest : public PhysicsScene {
protected:
    // A trigger box 2 m wide at the origin and a ball crossing it along +X at 5 m/s.
    void MakeCrossing() {
        GameObject& zone = Box("Zone", Vector3::Zero(), {2, 2, 2});
        zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
        zoneLog = &zone.AddComponent<ContactLog>();
        ball = &Ball("Ball", {-3, 0, 0}, 0.5f);
        // The crossing ends about 0.9 s after the start. With gravity on, the ball would have
        // dropped some 4 m by then and left through the bottom of the zone, which would spoil the
        // step count.
        ball->SetUseGravity(false);
        ball->SetVelocity({5, 0, 0});
        ballLog = &ball->GetGameObject().AddComponent<ContactLog>();
    }

    ContactLog* zoneLog = nullptr;
    ContactLog* ballLog = nullptr;
    Rigidbody* ball = nullptr;
};

TEST_F(ContactCallbackTest, TriggerEnterStayExitArriveOncePerStepOnBothObjects) {
    MakeCrossing();
    // At 0.1 m per step the ball goes from x = -3 to x = 7, so both the enter near -1.5 and the
    // exit near 1.5 fall inside the run.
    Steps(100);

    for (const ContactLog* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->Count("trigger-enter"), 1);
        EXPECT_EQ(log->Count("trigger-exit"), 1);
        const long long enter = log->First("trigger-enter")->step;
        const long long exit = log->First("trigger-exit")->step;
        // The enter and exit steps carry no stay of their own: an enter in step 15 and an exit in
        // step 45 leave 29 stays, in steps 16 to 44.
        EXPECT_EQ(log->Count("trigger-stay"), exit - enter - 1) << "a stay in every step between";
        // The ball overlaps while |x| < 1.5: 3 m at 0.1 m per step.
        EXPECT_NEAR(static_cast<double>(exit - enter), 30.0, 2.0);
        // The helper's phase never returns to 0, so it accepts a single enter-exit cycle per log.
        // It would not suit a test in which the pair meets twice.
        ExpectOneEventPerStepInOrder(*log, "trigger");
        EXPECT_EQ(log->Count("collision-enter"), 0) << "a trigger pushes nothing and reports no collision";
    }
    EXPECT_EQ(zoneLog->entries.front().other, "Ball");
    EXPECT_EQ(ballLog->entries.front().other, "Zone");
    EXPECT_GT(ball->Position().x, 5.0f) << "the ball went straight through";
}

TEST_F(ContactCallbackTest, DisablingAColliderEndsItsTriggerPairAtOnce) {
    MakeCrossing();
    // Parked at the zone's centre, the ball cannot leave by moving, so an exit can only come from
    // disabling its collider.
    ball->SetVelocity(Vector3::Zero());
    ball->SetPosition(Vector3::Zero());
    Steps(3);
    ASSERT_EQ(zoneLog->Count("trigger-enter"), 1);

    ball->GetGameObject().GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1) << "without waiting for a step";
    EXPECT_EQ(ballLog->Count("trigger-exit"), 1);
    // Taken after the exit has been logged, so any growth from here on would be a stray callback.
    const size_t before = zoneLog->entries.size();
    Steps(3);
    EXPECT_EQ(zoneLog->entries.size(), before) << "nothing more while it is disabled";

    ball->GetGameObject().GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(1);
    // The renewed overlap counts as a new pair: a second enter comes rather than a resumed stay.
    EXPECT_EQ(zoneLog->Count("trigger-enter"), 2);
}

TEST_F(ContactCallbackTest, DestroyingAnObjectEndsItsPairsAtTheFramesEnd) {
    MakeCrossing();
    ball->SetVelocity(Vector3::Zero());
    ball->SetPosition(Vector3::Zero());
    Steps(3);
    // Baseline for the check below that the frame of the destruction adds exactly one more stay.
    const int staysBefore = zoneLog->Count("trigger-stay");

    Destroy(ball->GetGameObject());
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 0) << "destruction waits for the frame's end";
    // The frame runs its physics step first and removes the object afterwards, so this one call
    // yields a last stay and then the exit. After it only zoneLog may be read, as ball and ballLog
    // belonged to the destroyed object.
    Steps(1);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-stay"), staysBefore + 1) << "the last step still saw it";
    Steps(3);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
    EXPECT_EQ(World().ColliderCount(), 1);
}

TEST_F(ContactCallbackTest, LandingBallReportsTheCollisionFromBothSides) {
    GameObject& ground = Ground();
    ContactLog& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& ballBody = Ball("Ball", {0, 2, 0});
    ContactLog& log = ballBody.GetGameObject().AddComponent<ContactLog>();
    // The ball's underside starts 1.5 m up and lands after about 0.55 s, or 28 steps, which leaves
    // some 70 steps of resting contact for the stays.
    Steps(100);

    ASSERT_EQ(log.Count("collision-enter"), 1);
    EXPECT_EQ(log.Count("collision-exit"), 0);
    EXPECT_GT(log.Count("collision-stay"), 10);
    ExpectOneEventPerStepInOrder(log, "collision");
    // NoteCollision stores enters, stays and exits in one list, so the front element is the enter.
    const Collision& first = log.collisions.front();
    EXPECT_EQ(first.gameObject, &ground);
    // The ground has a collider but no Rigidbody; seen from the ground, the same field names the
    // ball's body.
    EXPECT_EQ(first.rigidbody, nullptr);
    ASSERT_FALSE(first.contacts.empty());
    // Seen from the ball: the ground comes up at it at the impact speed
    // (a 1.5 m drop, about 5.4 m/s), and the normal points up at the ball.
    EXPECT_NEAR(first.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);
    EXPECT_TRUE(Near(first.contacts[0].normal, Vector3::Up(), 1e-3f));
    EXPECT_NEAR(first.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(first.contacts[0].thisCollider, ballBody.GetGameObject().GetComponent<Collider>());

    ASSERT_EQ(groundLog.Count("collision-enter"), 1);
    const Collision& fromGround = groundLog.collisions.front();
    EXPECT_EQ(fromGround.gameObject, &ballBody.GetGameObject());
    EXPECT_EQ(fromGround.rigidbody, &ballBody);
    EXPECT_TRUE(Near(fromGround.contacts[0].normal, Vector3::Down(), 1e-3f));
    // The two sides see one impact with opposite signs: about +5.4 m/s for the ball and -5.4 m/s
    // for the ground.
    EXPECT_NEAR(fromGround.relativeVelocity.y, -first.relativeVelocity.y, 1e-4f);

    // An upward 8 m/s lifts the ball about 1.4 m in the 0.2 s that follow, well clear of the slab.
    ballBody.AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(log.Count("collision-exit"), 1) << "leaving the ground";
}

TEST_F(ContactCallbackTest, LayerMatrixAndIgnorePairsLetBodiesFallThrough) {
    GameObject& ground = Ground();
    ground.SetLayer(10);
    Rigidbody& layered = Ball("Layered", {-2, 1, 0});
    layered.GetGameObject().SetLayer(9);
    Rigidbody& ignored = Ball("Ignored", {2, 1, 0});
    // The control: it shares the ground with the other two but matches neither rule. Spaced 2 m
    // apart, the balls of radius 0.5 do not touch each other.
    Rigidbody& normal = Ball("Normal", {0, 1, 0});
    Physics::IgnoreLayerCollision(9, 10);
    Physics::IgnoreCollision(*ignored.GetGameObject().GetComponent<Collider>(), *ground.GetComponent<Collider>());
    // Asked with the layers swapped, because the rule holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));

    Steps(60);
    // Free fall over 1.2 s is about 7 m, so a ball that passes through ends near y = -6, far below
    // this limit.
    EXPECT_LT(layered.Position().y, -1.0f);
    EXPECT_LT(ignored.Position().y, -1.0f);
    EXPECT_NEAR(normal.Position().y, 0.5f, 0.02f);
}

TEST_F(ContactCallbackTest, TriggerRidingOnABodyFollowsItAndReportsToTheBodysObject) {
    Box("Pillar", {3, 0, 0});
    Rigidbody& cart = Ball("Cart", {0, 0, 0}, 0.2f);
    cart.SetUseGravity(false);
    cart.SetVelocity({2, 0, 0});
    ContactLog& cartLog = cart.GetGameObject().AddComponent<ContactLog>();
    // The sensor gets no Rigidbody of its own, so its collider attaches to the one on its parent.
    GameObject& sensor = GameObject::Create("Sensor", &cart.GetTransform());
    sensor.AddComponent<SphereCollider>().SetRadius(1.0f);
    sensor.GetComponent<SphereCollider>()->SetIsTrigger(true);
    EXPECT_EQ(sensor.GetComponent<Collider>()->AttachedRigidbody(), &cart);

    Steps(40);  // the sensor reaches the pillar's face at x = 2.5 after about 0.75 s
    EXPECT_TRUE(Near(sensor.GetTransform().Position(), cart.Position(), 1e-6f));
    // The cart has moved only 1.6 m by now and its own sphere reaches x = 1.8, so this enter can
    // only come from the sensor.
    ASSERT_EQ(cartLog.Count("trigger-enter"), 1) << "the body's object hears of its child's trigger";
    EXPECT_EQ(cartLog.First("trigger-enter")->other, "Pillar");
    EXPECT_NEAR(static_cast<double>(cartLog.First("trigger-enter")->step), 0.75 / 0.02, 3.0);
}

TEST_F(ContactCallbackTest, CharacterControllerTakesPartInTriggers) {
    GameObject& zone = Box("Zone", {0, 1, 3}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    ContactLog& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition({0, 0, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    ContactLog& playerLog = player.AddComponent<ContactLog>();

    // The player moves only through Move, and a step after each 0.1 m lets the world see it
    // before, inside and beyond the zone, which spans z = 2 to 4.
    for (int i = 0; i < 60; ++i) {
        controller.Move({0, 0, 0.1f});
        Steps(1);
    }
    EXPECT_EQ(zoneLog.Count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog.Count("trigger-exit"), 1);
    EXPECT_EQ(playerLog.Count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog.First("trigger-enter")->other, "Player");
    ExpectOneEventPerStepInOrder(zoneLog, "trigger");
}

}  // namespace
}  // namespace engine::testing
