/*
 * Drives a character controller through small physics scenes and checks where it ends up, which
 * contact flags it returns and what it reports to its object. Player builds the capsule together
 * with a log of its hits, and Walk moves it frame by frame with a steady downward pull, much as
 * game code would. Most tests let the controller settle or walk this way and then compare its feet
 * with heights and faces known from the scene. The others call Move directly to look at a single
 * step, its velocity or its flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

class HitLog final : public Behaviour {
public:
    // Hits are kept as copies and pile up over all moves, so a test interested in one stretch
    // clears the list first.
    std::vector<ControllerColliderHit> hits;

protected:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

class CharacterControllerTest : public PhysicsScene {
protected:
    // A standard 2 m capsule whose feet are at the object's position.
    CharacterController& Player(Vector3 feet) {
        GameObject& object = GameObject::Create("Player");
        object.GetTransform().SetPosition(feet);
        CharacterController& controller = object.AddComponent<CharacterController>();
        // Half the 2 m height, which puts the lowest point of the capsule at the object's own
        // position. Feet relies on this.
        controller.SetCenter({0, 1, 0});
        // Sits on the same object as the controller to receive its hits. A second call points
        // `log` at the newer player.
        log = &object.AddComponent<HitLog>();
        return controller;
    }

    // Moves by `perFrame` plus a fall of 0.2 m, one frame at a time.
    CollisionFlags Walk(CharacterController& controller, Vector3 perFrame, int frames) {
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < frames; ++i) {
            // Overwritten on every pass, so the caller gets the flags of the last move alone. The
            // downward part keeps pressing the controller onto the ground; a purely level move
            // would have no reason to touch it.
            flags = controller.Move(perFrame + Vector3(0, -0.2f, 0));
            Steps(1);
        }
        return flags;
    }

    Vector3 Feet(const CharacterController& controller) const { return controller.GetTransform().Position(); }

    // A ramp rising along +Z from z = 2 at ground level, `degrees` steep.
    void Ramp(float degrees) {
        // A negative pitch lifts the +Z end.
        const Quaternion tilt = Quaternion::Euler(-degrees, 0, 0);
        GameObject& ramp = GameObject::Create("Ramp");
        const Vector3 size(6, 1, 20);
        // Put the top face's near edge (local (0, 0.5, -10)) at (0, 0, 2).
        ramp.GetTransform().SetPosition(Vector3(0, 0, 2) - tilt * Vector3(0, 0.5f, -10));
        // The box turns about its centre, which is why the position above takes the rotated offset
        // into account: the near edge stays at (0, 0, 2) at any angle.
        ramp.GetTransform().SetRotation(tilt);
        ramp.AddComponent<BoxCollider>().SetSize(size);
    }

    // Null until Player has been called, and owned by the player's object.
    HitLog* log = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnFlatGroundGroundedAndASkinAbove) {
    Ground();
    CharacterController& controller = Player({0, 1, 0});
    // Falling 1 m at 0.2 m a frame takes about five frames, and the rest are spent at rest. The
    // flags then come from a move that was blocked by the ground alone.
    const CollisionFlags flags = Walk(controller, Vector3::Zero(), 20);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(Feet(controller).y, controller.SkinWidth(), 2e-3f);
    // Each move still asks for 0.2 m down, so a velocity of zero means that it is taken from the
    // distance actually covered.
    EXPECT_NEAR(controller.Velocity().y, 0.0f, 1e-3f) << "standing still";
}

TEST_F(CharacterControllerTest, FallsWhenNothingIsBelow) {
    CharacterController& controller = Player({0, 5, 0});
    // Sets the frame time by which the velocity below is divided: 0.5 m in 1/60 s is 30 m/s.
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(controller.Move({0, -0.5f, 0}), CollisionFlags::None);
    EXPECT_FALSE(controller.IsGrounded());
    EXPECT_NEAR(Feet(controller).y, 4.5f, 1e-5f);
    EXPECT_NEAR(controller.Velocity().y, -0.5f * 60.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndReportsTheContact) {
    Ground();
    Box("Wall", {1.5f, 1, 0}, {1, 2, 40});  // face at x = 1
    CharacterController& controller = Player({0, 0.08f, 0});
    Walk(controller, Vector3::Zero(), 2);
    // Drops the contacts made while settling.
    log->hits.clear();

    CollisionFlags seen = CollisionFlags::None;
    for (int i = 0; i < 20; ++i) {
        // Flags are gathered over all 20 moves, since one move need not touch both the wall and
        // the ground.
        seen |= controller.Move({0.1f, -0.2f, 0.1f});
        Steps(1);
    }
    EXPECT_TRUE(HasFlags(seen, CollisionFlags::Sides | CollisionFlags::Below));
    EXPECT_LE(Feet(controller).x, 1.0f - controller.Radius() + 1e-3f) << "never into the wall";
    EXPECT_GT(Feet(controller).x, 1.0f - controller.Radius() - controller.SkinWidth() - 0.02f);
    // 20 moves of 0.1 m make 2 m along the wall, though the same push in x was blocked.
    EXPECT_NEAR(Feet(controller).z, 2.0f, 0.05f) << "the move along the wall is kept";

    const ControllerColliderHit* wallHit = nullptr;
    for (const auto& hit : log->hits) {
        // Keeps the last match. The pointer stays valid because no more moves are made and the
        // list no longer grows.
        if (hit.collider->GetGameObject().Name() == "Wall") wallHit = &hit;
    }
    ASSERT_NE(wallHit, nullptr);
    EXPECT_EQ(wallHit->controller, &controller);
    EXPECT_TRUE(Near(wallHit->normal, Vector3::Left(), 1e-3f));
    EXPECT_NEAR(wallHit->point.x, 1.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, CeilingStopsAJumpWithTheAboveFlag) {
    Ground();
    Box("Ceiling", {0, 3, 0}, {10, 1, 10});  // underside at y = 2.5
    CharacterController& controller = Player({0, 0.08f, 0});
    // The head starts at 2.08 m under a ceiling at 2.5 m, so the 1 m jump has less than half of
    // its way free.
    const CollisionFlags flags = controller.Move({0, 1, 0});
    EXPECT_TRUE(HasFlags(flags, CollisionFlags::Above));
    EXPECT_FALSE(controller.IsGrounded());
    EXPECT_NEAR(Feet(controller).y + controller.Height(), 2.5f - controller.SkinWidth(), 2e-3f);
}

struct StepRow {
    const char* why;
    float stepHeight;
    bool climbs;
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepRow> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffsetOnly) {
    const StepRow& row = GetParam();
    Ground();
    Box("Step", {0, row.stepHeight / 2, 4}, {4, row.stepHeight, 4});  // near face at z = 2
    CharacterController& controller = Player({0, 0.08f, 0});
    // The rows are chosen around this default; were it to change, their expectations would mean
    // nothing.
    ASSERT_FLOAT_EQ(controller.StepOffset(), 0.3f);
    // 80 frames of 0.05 m are 4 m of walking, enough to go well past the face at z = 2 if the step
    // can be climbed.
    Walk(controller, {0, 0, 0.05f}, 80);

    if (row.climbs) {
        EXPECT_NEAR(Feet(controller).y, row.stepHeight + controller.SkinWidth(), 0.01f) << row.why;
        EXPECT_GT(Feet(controller).z, 3.5f) << row.why;
        EXPECT_TRUE(controller.IsGrounded()) << row.why;
    } else {
        EXPECT_NEAR(Feet(controller).y, controller.SkinWidth(), 0.01f) << row.why;
        // A blocked capsule stops with its centre at least a radius short of the face, give or
        // take 1 cm.
        EXPECT_LT(Feet(controller).z, 2.0f - controller.Radius() + 0.01f) << row.why;
    }
}

// Each row runs as a test of its own. 0.28 and 0.36 close in on the 0.3 offset from both sides.
INSTANTIATE_TEST_SUITE_P(Rows, StepTest,
                         ::testing::Values(StepRow{"a kerb well under the offset", 0.15f, true},
                                           StepRow{"just under the offset", 0.28f, true},
                                           StepRow{"just over the offset: the round foot must not ride up it",
                                                   0.36f, false},
                                           StepRow{"a knee-high box", 0.6f, false}));

TEST_F(CharacterControllerTest, WalksUpASlopeWithinTheLimitButNotASteeperOne) {
    Ground();
    Ramp(30.0f);
    CharacterController& gentle = Player({0, 0.08f, 0});
    Walk(gentle, {0, 0, 0.05f}, 100);
    // 5 m of walking, the last 3 m or so on the ramp: well above a step's height.
    EXPECT_GT(Feet(gentle).y, 1.0f);
    EXPECT_TRUE(gentle.IsGrounded());
}

TEST_F(CharacterControllerTest, DoesNotClimbASlopeSteeperThanItsLimit) {
    Ground();
    // The walk is the same as on the gentle ramp, so the angle is what makes the difference.
    Ramp(60.0f);
    CharacterController& controller = Player({0, 0.08f, 0});
    Walk(controller, {0, 0, 0.05f}, 100);
    EXPECT_LT(Feet(controller).y, 0.3f);
    // The ramp starts at z = 2, so the feet never get past its lower edge.
    EXPECT_LT(Feet(controller).z, 2.0f);
}

TEST_F(CharacterControllerTest, TeleportBetweenMovesSticks) {
    Ground();
    CharacterController& controller = Player({0, 0.08f, 0});
    Walk(controller, {0, 0, 0.05f}, 5);
    // Set on the transform, behind the controller's back. The next move has to start from here:
    // two steps of 0.05 m lead from z = -7 to -6.9.
    controller.GetTransform().SetPosition({20, 0.08f, -7});
    Walk(controller, {0, 0, 0.05f}, 2);
    EXPECT_TRUE(Near(Feet(controller), {20, 0.08f, -6.9f}, 2e-3f));
    // And the world sees the controller where it now is.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 1, -10}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &controller);
}

TEST_F(CharacterControllerTest, RadiusHeightAndCenterChangeAtRunTime) {
    CharacterController& controller = Player({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, Vector3::Right(), hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);

    controller.SetRadius(1.0f);
    controller.SetHeight(3.0f);
    controller.SetCenter({0, 1.5f, 0});
    // No frame runs between the setters and this ray, so the new shape must be visible to queries
    // at once. The capsule now spans y = 0 to 3 with straight sides from 1 to 2, so a ray at y = 1
    // meets the full radius.
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, Vector3::Right(), hit));
    EXPECT_NEAR(hit.point.x, -1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, ZeroFrameTimeGivesZeroVelocityNotInfinity) {
    CharacterController& controller = Player({0, 5, 0});
    // With the time scale at 0 the next frame has a length of 0, and dividing the distance moved
    // by it would not give a finite velocity.
    Time::SetTimeScale(0.0f);
    runtime.Frame(1.0f / 60.0f);
    ASSERT_EQ(Time::DeltaTime(), 0.0f);
    controller.Move({1, 0, 0});
    EXPECT_EQ(controller.Velocity(), Vector3::Zero());
    EXPECT_NEAR(Feet(controller).x, 1.0f, 1e-5f) << "the move itself still happens";
}

TEST_F(CharacterControllerTest, MoveShorterThanTheMinimumIsSkipped) {
    Ground();
    CharacterController& controller = Player({0, 0.08f, 0});
    Walk(controller, Vector3::Zero(), 3);
    ASSERT_TRUE(controller.IsGrounded());
    const Vector3 before = Feet(controller);
    // Half a millimetre, too short to be carried out. The position must match exactly, and the
    // grounded state must still be the one left by the walk above.
    controller.Move({0.0005f, 0, 0});
    EXPECT_EQ(Feet(controller), before);
    EXPECT_TRUE(controller.IsGrounded()) << "keeps the last move's state";
}

}  // namespace
}  // namespace engine::testing
