/*
 * Tests how a spring turns forces into motion and how that motion reaches a transform. A force
 * raises the velocity and moves the state, either at once or in shares that wait in a buffer. Step
 * consumes the next waiting share and advances the state, while UpdateTransform carries the state
 * to the target in the way the mode asks. The two calls are independent, so many tests read the
 * state without touching a transform. The recoil tests at the end drive the same springs through
 * RecoilForce.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/springs/RecoilForce.h"
#include "core/springs/TransformSpring.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/core/lists/ScriptedRandom.h"
#include "tests/engine/math/MathTestSupport.h"

namespace Kestrel {
namespace {

using engine::Vector3;
using Mode = TransformSpring::UpdateMode;

// A failure is reported at the line inside this helper, so pass `why` in table-driven tests to
// tell which case broke.
void ExpectNear(Vector3 actual, Vector3 expected, const char* why = "") {
    EXPECT_TRUE(engine::mathtest::VectorNear(actual, expected, 1e-5f)) << why;
}

// A spring on a fresh transform, free of stiffness and damping unless a test
// sets them, so the effect of forces alone can be read off its velocity.
class TransformSpringTest : public ::testing::Test {
protected:
    TransformSpring MakeSpring(Mode mode = Mode::OverrideLocalPosition) {
        // Springs made in one test share the same target, so what one writes is still there for
        // the next.
        return TransformSpring(mode, engine::Handle<engine::Transform>(&m_Target.GetTransform()));
    }

    // Declared before the target: members are initialised in order, and creating the object needs
    // the runtime.
    engine::Runtime m_Runtime;
    engine::GameObject& m_Target = engine::GameObject::Create("Target");
};

TEST_F(TransformSpringTest, AnImmediateForceRaisesTheVelocityAndMovesTheStateOnce) {
    const Vector3 force{1.0f, -2.0f, 0.5f};
    struct Case {
        const char* why;
        int distribution;
    };
    // Every distribution below 2 means "all at once".
    const Case cases[] = {{"no distribution", -1}, {"distribution 0", 0}, {"distribution 1", 1}, {"negative", -7}};
    for (const Case& c : cases) {
        TransformSpring spring = MakeSpring();
        // Here -1 stands for the call without a second argument, so the default distribution is
        // covered as well.
        if (c.distribution == -1) {
            spring.AddForce(force);
        } else {
            spring.AddForce(force, c.distribution);
        }
        ExpectNear(spring.Velocity(), force, c.why);
        // The state equals the force because adding it integrates once without a Step: 0 +
        // velocity.
        ExpectNear(spring.State(), force, c.why);
        ExpectNear(spring.PendingForce(0), Vector3::Zero(), c.why);
    }
}

TEST_F(TransformSpringTest, ADistributedForceActsInEqualSharesOverItsSteps) {
    TransformSpring spring = MakeSpring();
    const Vector3 force{4.0f, 0.0f, -8.0f};
    // One share is {1, 0, -2}.
    const Vector3 share = force / 4.0f;
    spring.AddDistributedForce(force, 4);

    // The first share acts at once, the other three wait in slots 0..2.
    ExpectNear(spring.Velocity(), share);
    ExpectNear(spring.State(), share);
    for (int slot = 0; slot < 3; ++slot) ExpectNear(spring.PendingForce(slot), share);
    ExpectNear(spring.PendingForce(3), Vector3::Zero());

    // A step with a waiting share integrates twice: once for the share, once for the step.
    Vector3 expectedState = share;
    // The share joins the velocity before both integrations, hence the factor 2. In shares, the
    // velocity goes 1, 2, 3, 4 and the state 1, 1 + 4 = 5, 5 + 6 = 11, 11 + 8 = 19.
    for (int step = 1; step <= 3; ++step) {
        spring.Step();
        const Vector3 velocity = share * static_cast<float>(step + 1);
        expectedState += velocity * 2.0f;
        ExpectNear(spring.Velocity(), velocity);
        ExpectNear(spring.State(), expectedState);
    }
    // The fourth step finds nothing waiting and integrates once.
    spring.Step();
    ExpectNear(spring.Velocity(), force);
    // The velocity stays at four shares, the full force, as there is no damping; the state goes
    // from 19 to 23 shares.
    ExpectNear(spring.State(), expectedState + force);
}

TEST_F(TransformSpringTest, ADistributionAboveTheBufferIsSpreadOverOneHundredSteps) {
    TransformSpring spring = MakeSpring();
    // 250 is cut to 100, so a share is 100 / 100 = 1. One acts at once and 99 wait in slots 0 to
    // 98, which leaves slot 99 empty.
    spring.AddDistributedForce({100.0f, 0.0f, 0.0f}, 250);
    ExpectNear(spring.Velocity(), {1.0f, 0.0f, 0.0f});
    ExpectNear(spring.PendingForce(98), {1.0f, 0.0f, 0.0f});
    ExpectNear(spring.PendingForce(99), Vector3::Zero());
}

TEST_F(TransformSpringTest, ForcesStillWaitingAreAddedToSlotBySlot) {
    TransformSpring spring = MakeSpring();
    // Both forces have shares of 1. The first leaves two waiting (slots 0 and 1), the second four
    // (slots 0 to 3), so the axes overlap in the first two slots.
    spring.AddDistributedForce({3.0f, 0.0f, 0.0f}, 3);
    spring.AddDistributedForce({0.0f, 5.0f, 0.0f}, 5);
    ExpectNear(spring.PendingForce(0), {1.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(1), {1.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(2), {0.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(3), {0.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(4), Vector3::Zero());

    // After one step the buffer has moved down by a slot.
    spring.Step();
    // What was in slots 1 to 3 is now in 0 to 2, and the slot freed at the end reads zero.
    ExpectNear(spring.PendingForce(0), {1.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(1), {0.0f, 1.0f, 0.0f});
    ExpectNear(spring.PendingForce(3), Vector3::Zero());
}

TEST_F(TransformSpringTest, AKickedSpringSettlesBackAtItsRestValue) {
    // Built by hand because MakeSpring takes no rest value. A rest value away from the origin
    // shows that the spring returns to it and not to zero.
    TransformSpring spring(Mode::OverrideLocalPosition, engine::Handle<engine::Transform>(&m_Target.GetTransform()),
                           {0.0f, 2.0f, 0.0f});
    spring.SetStiffnessAndDamping(TransformSpring::Data::Default());
    spring.AddForce({1.0f, 0.0f, -1.0f});
    // Damping 0.25 per step leaves a negligible motion after a few hundred steps.
    for (int i = 0; i < 500; ++i) spring.Step();
    ExpectNear(spring.State(), {0.0f, 2.0f, 0.0f});
    ExpectNear(spring.Velocity(), Vector3::Zero());
}

TEST_F(TransformSpringTest, TheWrittenValueFollowsTheStateAtTheLerpSpeed) {
    struct Case {
        const char* why;
        float lerpSpeed;
        float frameTime;
        float expectedFraction;  // of the way from the last written value to the state
    };
    // The fraction is speed times frame time, held at 1: 25 * 0.02 = 0.5, and 25 * 0.1 = 2.5
    // becomes 1. A speed of 0 is a case of its own, since the plain product would never move the
    // value.
    const Case cases[] = {
        {"no smoothing writes the state exactly", 0.0f, 0.02f, 1.0f},
        {"25 per second at 0.02 s goes half way", 25.0f, 0.02f, 0.5f},
        {"25 per second at 0.04 s reaches the state", 25.0f, 0.04f, 1.0f},
        {"longer frames never overshoot", 25.0f, 0.1f, 1.0f},
        {"a frame of no time writes what was written", 25.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A new spring per case starts with a written value of zero. In the last case the
        // transform still holds 2 from the case before, and the zero-time update puts it back to
        // 0.
        TransformSpring spring = MakeSpring(Mode::OverrideLocalPosition);
        spring.SetLerpSpeed(c.lerpSpeed);
        // No Step is needed: the immediate force has already moved the state to 2.
        spring.AddForce({2.0f, 0.0f, 0.0f});
        spring.UpdateTransform(c.frameTime);
        const Vector3 expected{2.0f * c.expectedFraction, 0.0f, 0.0f};
        ExpectNear(spring.Applied(), expected, c.why);
        ExpectNear(m_Target.GetTransform().LocalPosition(), expected, c.why);
    }
}

TEST_F(TransformSpringTest, TheModesWriteTheValueAsTheyPromise) {
    engine::Transform& transform = m_Target.GetTransform();
    transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});

    TransformSpring add = MakeSpring(Mode::AddToLocalPosition);
    add.AddForce({0.0f, 0.5f, 0.0f});
    // Nothing else rewrites the transform, so the value is added again every frame.
    add.UpdateTransform(0.02f);
    add.UpdateTransform(0.02f);
    // Two updates of 0.5 raise y from 0 to 1, and x keeps its starting 1: the mode adds to the
    // current position.
    ExpectNear(transform.LocalPosition(), {1.0f, 1.0f, 0.0f});

    TransformSpring rotate = MakeSpring(Mode::AddToLocalRotation);
    rotate.AddForce({0.0f, 15.0f, 0.0f});
    rotate.UpdateTransform(0.02f);
    // 30 + 15 degrees. The tolerance is wider than for positions because the angle is read back
    // from a rotation.
    EXPECT_NEAR(transform.LocalEulerAngles().y, 45.0f, 1e-3f);

    TransformSpring still = MakeSpring(Mode::DontUpdate);
    still.AddForce({9.0f, 9.0f, 9.0f});
    still.UpdateTransform(0.02f);
    // Still the position left by the adding spring; this mode leaves the transform alone.
    ExpectNear(transform.LocalPosition(), {1.0f, 1.0f, 0.0f});
}

TEST_F(TransformSpringTest, ResetGlidesTheWrittenValueBackInsteadOfSnapping) {
    TransformSpring spring = MakeSpring();
    spring.SetLerpSpeed(25.0f);
    spring.AddDistributedForce({4.0f, 0.0f, 0.0f}, 4);
    // The state is at the first share, 4 / 4 = 1, and 25 * 0.04 reaches it in full, so the reset
    // starts from a written value of 1.
    spring.UpdateTransform(0.04f);
    ASSERT_NEAR(spring.Applied().x, 1.0f, 1e-5f);

    spring.Reset();
    ExpectNear(spring.State(), Vector3::Zero());
    ExpectNear(spring.Velocity(), Vector3::Zero());
    ExpectNear(spring.PendingForce(0), Vector3::Zero());
    // State and target are now zero but the written value is still 1; half the way back leaves
    // 0.5.
    spring.UpdateTransform(0.02f);
    EXPECT_NEAR(spring.Applied().x, 0.5f, 1e-5f);
    // The waiting shares are gone too: stepping moves nothing.
    spring.Step();
    ExpectNear(spring.State(), Vector3::Zero());
}

TEST_F(TransformSpringTest, ANotANumberBecomesZeroOnItsAxisAndTheAxisStillWorks) {
    TransformSpring spring = MakeSpring();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The other axes must keep their share of the same force, so y still becomes 1.
    spring.AddForce({nan, 1.0f, 0.0f});
    ExpectNear(spring.State(), {0.0f, 1.0f, 0.0f});

    spring.Step();
    // Had the bad value stayed in the velocity or state, the sum here would also be not a number.
    // It gives 0 + 2 = 2.
    spring.AddForce({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(spring.State().x, 2.0f, 1e-5f);
    spring.UpdateTransform(0.02f);
    EXPECT_FALSE(std::isnan(m_Target.GetTransform().LocalPosition().x));
}

TEST_F(TransformSpringTest, InfinitiesAreNotMistakenForNotANumber) {
    TransformSpring spring = MakeSpring();
    spring.AddForce({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
    // An infinite force has to pass through; clearing it like a not-a-number would leave 0 here.
    EXPECT_TRUE(std::isinf(spring.State().x));
}

TEST_F(TransformSpringTest, ASpringWhoseTargetIsGoneWritesNothingAndKeepsWorking) {
    TransformSpring spring = MakeSpring();
    engine::Destroy(m_Target);
    // Destruction is completed by running a frame, so the handle has lost its target by the time
    // the spring is used again.
    m_Runtime.Frame(0.02f);
    spring.AddForce({1.0f, 0.0f, 0.0f});
    spring.Step();
    spring.UpdateTransform(0.02f);
    // With no smoothing the written value equals the state, and it is still tracked although no
    // transform receives it.
    EXPECT_NEAR(spring.Applied().x, spring.State().x, 1e-6f);
}

TEST_F(TransformSpringTest, RecoilForceKicksThePositionInHundredthsAndTheRotationInDegrees) {
    TransformSpring position = MakeSpring(Mode::OverrideLocalPosition);
    TransformSpring rotation = MakeSpring(Mode::OverrideLocalRotation);
    RecoilForce recoil;
    recoil.PosForce = {100.0f, 0.0f, 0.0f};
    recoil.RotForce = {-3.0f, 1.0f, 0.0f};
    recoil.Distribution = 1;

    // Position: 100 / 100 * 2 = 2. Rotation is not divided: -3 * 2 = -6 and 1 * 2 = 2. The
    // rotation spring is the first of the two pointers.
    recoil.Apply(2.0f, &rotation, &position);
    ExpectNear(position.Velocity(), {2.0f, 0.0f, 0.0f});
    ExpectNear(rotation.Velocity(), {-6.0f, 2.0f, 0.0f});

    // A missing spring is skipped.
    recoil.Apply(1.0f, nullptr, &position);
    recoil.Apply(1.0f, &rotation, nullptr);
    // Each spring gets one more kick at scale 1 from the call that names it: 2 + 1 = 3 here, and
    // -6 - 3 = -9 for the rotation.
    ExpectNear(position.Velocity(), {3.0f, 0.0f, 0.0f});
    ExpectNear(rotation.Velocity(), {-9.0f, 3.0f, 0.0f});
}

TEST_F(TransformSpringTest, RecoilJitterDrawsForThePositionBeforeTheRotation) {
    TransformSpring position = MakeSpring(Mode::OverrideLocalPosition);
    TransformSpring rotation = MakeSpring(Mode::OverrideLocalRotation);
    RecoilForce recoil;
    recoil.PosForce = {100.0f, 100.0f, 100.0f};
    recoil.RotForce = {1.0f, 1.0f, 1.0f};
    recoil.JitterForce = {0.5f, 0.5f, 0.5f};
    // Unit draws of 0 give the bottom of the spread (× 0.5), of 1 the top (× 1.5).
    const auto random = ScriptedRandom::Install({0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f});

    // The first three draws go to the position, 100 / 100 * 0.5 = 0.5, and the last three to the
    // rotation, 1 * 1.5 = 1.5. Drawing in the other order would swap the results.
    recoil.Apply(1.0f, &rotation, &position);
    ExpectNear(position.Velocity(), {0.5f, 0.5f, 0.5f});
    ExpectNear(rotation.Velocity(), {1.5f, 1.5f, 1.5f});
}

TEST_F(TransformSpringTest, RecoilSpreadsOverItsDistribution) {
    TransformSpring position = MakeSpring(Mode::OverrideLocalPosition);
    RecoilForce recoil;
    recoil.PosForce = {300.0f, 0.0f, 0.0f};
    recoil.Distribution = 3;
    // 300 / 100 = 3, spread over three steps as 1 each: one share acts now and two wait, the later
    // one in slot 1.
    recoil.Apply(1.0f, nullptr, &position);
    ExpectNear(position.Velocity(), {1.0f, 0.0f, 0.0f});
    ExpectNear(position.PendingForce(1), {1.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace Kestrel
