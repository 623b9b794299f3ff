/*
 * Checks how the item motion on the first-person arms chooses a state from the player's
 * activities, turns landings and state changes into spring forces, and behaves on a rig without a
 * pivot. The fixture asks the shared kit for a rig with a pivot and adds EquipmentPhysics to the
 * gun models as they are spawned. A test that needs its own forces replaces tune first, then calls
 * Build, then drives the player and reads the springs and the current state.
 */
#include <gtest/gtest.h>

#include "equipment/EquipmentPhysics.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

class EquipmentPhysicsHandlerTest : public EquipmentTest {
protected:
    EquipmentPhysicsHandlerTest() {
        withMotion = true;
        // Reads tune through the fixture when a model is spawned, not when the fixture is
        // constructed, so a test body can still replace it before Build.
        modelExtras = [this](engine::GameObject& root) { tune(root.AddComponent<EquipmentPhysics>()); };
    }
    void Build() {
        BuildRig();
        Hold(0);
        Advance(0.05f);
    }
    // Dereferences what the motion reports for the held model, so it may be called after Build but
    // not before.
    const EquipmentPhysics& Settings() const { return *motion->Settings(); }

    std::function<void(EquipmentPhysics&)> tune = [](EquipmentPhysics& physics) {
        physics.GeneralSettings.PivotPosition = engine::Vector3::Zero();
    };
};

TEST_F(EquipmentPhysicsHandlerTest, TheItemHangsFromAMotionRootAndAPivot) {
    Build();
    engine::GameObject* pivot = engine::GameObject::Find(EquipmentPhysicsHandler::PivotName);
    engine::GameObject* container = engine::GameObject::Find(EquipmentPhysicsHandler::ItemContainerName);
    ASSERT_NE(pivot, nullptr);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetTransform().Parent(), &pivot->GetTransform());
    ASSERT_NE(pivot->GetTransform().Parent(), nullptr);
    // The kit creates the pivot directly under the arms, so finding another object between the two
    // shows that the handler inserted its root there.
    EXPECT_EQ(pivot->GetTransform().Parent()->GetGameObject().Name(), EquipmentPhysicsHandler::MotionRootName);
    EXPECT_EQ(pivot->GetTransform().Parent()->Parent(), &handler->GetTransform());
    EXPECT_NEAR((container->GetTransform().LocalPosition() - engine::Vector3{0.1f, -0.1f, 0.3f}).Magnitude(), 0.0f, 1e-4f)
        << "the container keeps its place";
    ASSERT_NE(motion->Settings(), nullptr) << "the held model's settings";
}

TEST_F(EquipmentPhysicsHandlerTest, TheMotionStateFollowsThePlayer) {
    Build();
    struct Case {
        Activity* activity;
        bool moving;
        const EquipmentMotionState* expected;
        const char* why;
    };
    // The expected states are addresses inside the held model's settings, so a match means that
    // very state, not one with equal values.
    const Case cases[] = {
        {nullptr, false, &Settings().IdleState, "standing"},
        {&player->Run, false, &Settings().IdleState, "running needs movement"},
        {&player->Run, true, &Settings().RunState, "running"},
        {&player->Aim, false, &Settings().AimState, "aiming"},
        {&player->Crouch, false, &Settings().CrouchState, "crouching"},
        {&player->Walk, false, &Settings().IdleState, "walking needs movement"},
        {&player->Walk, true, &Settings().WalkState, "walking"},
    };
    for (const Case& c : cases) {
        if (c.activity != nullptr) c.activity->ForceStart();
        player->Velocity.Set(c.moving ? engine::Vector3{1.0f, 0.0f, 0.0f} : engine::Vector3::Zero());
        Advance(0.05f);
        EXPECT_EQ(motion->CurrentState(), c.expected) << c.why;
        // Stopping the activity keeps it from leaking into the next row; the velocity needs no
        // such reset because each row sets its own.
        if (c.activity != nullptr) c.activity->ForceStop();
    }
}

TEST_F(EquipmentPhysicsHandlerTest, GoingFromCrouchToAimAppliesNoCrouchExitForce) {
    tune = [](EquipmentPhysics& physics) {
        physics.GeneralSettings.PivotPosition = engine::Vector3::Zero();
        // The two exit forces push on different axes, so a force that slips through can be told by
        // its source: x for crouching, y for idling.
        physics.CrouchState.ExitForce = {{50.0f, 0.0f, 0.0f}, 1};
        physics.IdleState.ExitForce = {{0.0f, 50.0f, 0.0f}, 1};
    };
    Build();
    player->Crouch.ForceStart();
    Advance(0.5f);
    // Leaving idle for the crouch has already pushed the springs; clearing them here means that
    // what is read below comes from the change to aiming alone. Crouch stays active, so aiming
    // must also win over it.
    motion->ResetSprings();
    player->Aim.ForceStart();
    Advance(0.02f);
    EXPECT_EQ(motion->CurrentState(), &Settings().AimState);
    EXPECT_LT(std::abs(motion->RotationSpring()->State().x), 1.0f) << "the crouch exit force stays out";
}

TEST_F(EquipmentPhysicsHandlerTest, LandingsKickTheItemAndDeathPutsItAtRest) {
    tune = [](EquipmentPhysics& physics) {
        physics.GeneralSettings.PivotPosition = engine::Vector3::Zero();
        physics.FallImpact.RotationForce = {{0.5f, 0.0f, 0.0f}, 2};
    };
    Build();
    player->FallImpact.Send(10.0f);
    // One physics step: the first half of 0.5 x 10 degrees, spread over two steps.
    Advance(0.02f);
    const float kicked = motion->RotationSpring()->State().x;
    EXPECT_GT(kicked, 0.5f) << "a landing of 10 m/s";
    // Death is handled within Send: no frame runs before the checks, so the spring is exactly zero
    // through a reset and has not merely decayed.
    player->Death.Send();
    EXPECT_EQ(motion->RotationSpring()->State(), engine::Vector3::Zero());
    EXPECT_EQ(motion->CurrentState(), nullptr) << "the next step enters its state afresh";
}

TEST_F(EquipmentPhysicsHandlerTest, EveryEndOfAStepFlipsTheStepSide) {
    Build();
    const int side = motion->StepSide();
    player->MoveCycleEnded.Send();
    EXPECT_NE(motion->StepSide(), side) << "also standing still";
    player->MoveCycleEnded.Send();
    EXPECT_EQ(motion->StepSide(), side);
}

TEST_F(EquipmentPhysicsHandlerTest, ARigWithoutAPivotLogsAndDisablesTheMotion) {
    withMotion = false;
    BuildRig();
    // Added to the arms after the rig is built, where the kit would have put it; the frame that
    // follows lets it start and look for its pivot.
    auto& lone = handler->GetGameObject().AddComponent<EquipmentPhysicsHandler>();
    Frame();
    EXPECT_TRUE(log.Contains("no pivot named"));
    EXPECT_FALSE(lone.IsEnabled());
    EXPECT_EQ(lone.RotationSpring(), nullptr);
    // Nothing is expected after this line: the test passes if a death reaches a motion without
    // springs and does no harm.
    player->Death.Send();
}

}  // namespace
}  // namespace Kestrel::testing
