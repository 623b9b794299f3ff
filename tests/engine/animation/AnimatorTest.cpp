/*
 * Runs an Animator inside a simulated Runtime and checks the state it is in, the pose it writes
 * and the clip events it sends. The fixture supplies a zombie with an arm below it, three shared
 * clips and a controller over them. A test first adds the curves or events it needs to those
 * clips, then attaches an Animator, sets parameters and steps fixed frames. Parameter changes are
 * judged after a frame has run, since transitions are taken while the runtime advances. Expected
 * values come from counting frames, so changing the frame length or a clip length shifts the
 * numbers in several tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Seconds of real time per step. The frame counts below rely on it: 25 frames are 0.5 s and 150
// frames are 3 s.
constexpr float Frame = 0.02f;

// Records the events it hears with the game time they arrived at.
class EventLog : public Behaviour, public AnimationEventReceiver {
public:
    // Returning false says this receiver does not know the event. That answer matters, because an
    // event that no component accepts ends in a warning.
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.function != "Step") return false;
        times.push_back(Time::Now());
        return true;
    }
    std::vector<float> times;
};

// A zombie whose attack clip calls its damage operation at the blow.
class Zombie : public Behaviour, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.function != "DealDamage") return false;
        // Adds instead of assigning, so a blow delivered twice would show up as 50 and not pass
        // for a single 25.
        damageDealt += event.intParameter;
        hitAt = Time::Now();
        return true;
    }
    int damageDealt = 0;
    // Negative until a blow lands, which no game time can be, so a missing hit cannot look like
    // one at time zero.
    float hitAt = -1.0f;
};

// Pushes an animated child sideways after animation, every frame.
class Recoil : public Behaviour {
public:
    // Must be set before the first LateUpdate, which dereferences it without a check.
    Transform* arm = nullptr;

protected:
    // Adds to whatever position it finds. The result stays bounded only if the animator writes the
    // pose afresh each frame before this runs.
    void LateUpdate() override { arm->SetLocalPosition(arm->LocalPosition() + Vector3(0.0f, 0.0f, 1.0f)); }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Common scene for the animator tests. The clips are held by shared_ptr and the controller states
// refer to the same objects, so a curve or event added to a member clip is what the zombie plays.
class AnimatorTest : public ::testing::Test {
protected:
    // The hierarchy is Zombie, then Body, then Arm. Curves name their target just "Arm", so the
    // pose tests also depend on a target being found by its name below a direct child.
    AnimatorTest() : zombie(GameObject::Create("Zombie")), arm(GameObject::Create("Arm", &GameObject::Create("Body", &zombie.GetTransform()).GetTransform())) {}

    // Idle <-> Walk on the bool "Moving"; any state -> Attack on the trigger
    // "Attack"; Attack back to Idle when it has played through.
    std::shared_ptr<AnimatorController> ZombieController() {
        // Each call builds a separate controller over the same three clips. The order of the
        // AddState calls matters: the first state is the default, and one test reaches Walk as
        // index 1.
        auto controller = std::make_shared<AnimatorController>("Zombie");
        controller->AddBool("Moving");
        controller->AddTrigger("Attack");
        controller->AddFloat("WalkSpeed", 1.0f);
        controller->AddState("Idle", idle);
        // Walk's playback rate is read from a float parameter whose default of 1 leaves the clip
        // at its own speed.
        controller->AddState("Walk", walk).speedParameter = "WalkSpeed";
        controller->AddState("Attack", attack);
        controller->AddTransition("Idle", "Walk").When("Moving", AnimatorConditionMode::If);
        controller->AddTransition("Walk", "Idle").When("Moving", AnimatorConditionMode::IfNot);
        controller->AddAnyStateTransition("Attack").When("Attack", AnimatorConditionMode::If);
        // Has no condition, only an exit time of 1, the end of the clip. Without this transition
        // the zombie would stay in Attack, as the clip does not loop.
        controller->AddTransition("Attack", "Idle").WithExitTime(1.0f);
        return controller;
    }

    // Declared before the object references because members are initialised in declaration order,
    // so the runtime exists when the constructor creates the objects, and it is destroyed after
    // the clips.
    Runtime runtime;
    GameObject& zombie;
    GameObject& arm;
    std::shared_ptr<AnimationClip> idle = Clip("Idle", 2.0f, true);
    std::shared_ptr<AnimationClip> walk = Clip("Walk", 1.0f, true);
    std::shared_ptr<AnimationClip> attack = Clip("Attack", 0.5f, false);
};

TEST_F(AnimatorTest, MovesThroughStatesOnABoolAndATrigger) {
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    runtime.Frame(Frame);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the first state is the default";

    animator.SetBool("Moving", true);
    runtime.Frame(Frame);
    EXPECT_TRUE(animator.IsInState("Walk"));

    animator.SetTrigger("Attack");
    runtime.Frame(Frame);
    EXPECT_TRUE(animator.IsInState("Attack"));
    // Ten frames are 0.2 s, well inside the 0.5 s clip, so leaving Attack here would mean the exit
    // time was ignored.
    runtime.Advance(10, Frame);
    EXPECT_TRUE(animator.IsInState("Attack")) << "the trigger was used up, not re-fired";

    // 0.5 s clip: back to Idle once played through, then on to Walk as Moving holds.
    runtime.Advance(16, Frame);
    // Both states are accepted because Idle is only passed through while Moving is true. The extra
    // frame that follows gives the second transition time to happen.
    EXPECT_TRUE(animator.IsInState("Idle") || animator.IsInState("Walk"));
    runtime.Frame(Frame);
    EXPECT_TRUE(animator.IsInState("Walk"));

    animator.SetBool("Moving", false);
    runtime.Frame(Frame);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Time in a state is real time, times the time scale in Normal mode, times the speed parameter.
// The last case gives 0.5 * 0.5 * 3 = 0.75. The value counts loops without wrapping, so a full
// pass of the looping Walk clip reads 1 and not 0.
TEST_F(AnimatorTest, StateTimeFollowsTheClockModeAndTheSpeedParameter) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float walkSpeed;
        float expectedNormalized;  // Walk's clip lasts 1 s; 0.5 s of real time pass
    };
    const Case cases[] = {
        {AnimatorUpdateMode::Normal, 1.0f, 1.0f, 0.5f},
        {AnimatorUpdateMode::Normal, 0.0f, 1.0f, 0.0f},        // frozen with the game
        {AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, 0.5f},  // menus animate while paused
        {AnimatorUpdateMode::Normal, 1.0f, 2.0f, 1.0f},        // the state's speed parameter
        {AnimatorUpdateMode::Normal, 0.5f, 3.0f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " speed " << c.walkSpeed);
        GameObject& object = GameObject::Create("Walker");
        auto& animator = object.AddComponent<Animator>(ZombieController());
        animator.SetUpdateMode(c.mode);
        animator.SetFloat("WalkSpeed", c.walkSpeed);
        // Keeps the Walk to Idle transition from firing, which would otherwise end the state that
        // Play enters next.
        animator.SetBool("Moving", true);
        animator.Play("Walk");
        Time::SetTimeScale(c.timeScale);
        runtime.Advance(25, Frame);
        EXPECT_NEAR(animator.CurrentState().normalizedTime, c.expectedNormalized, 1e-4f);
        // The scale is set through a static call and outlives the walker, so it goes back to 1
        // before the next case. Deactivating the object leaves just one walker animating at a
        // time.
        Time::SetTimeScale(1.0f);
        object.SetActive(false);
    }
}

TEST_F(AnimatorTest, AClipEventFiresOncePerLoopAtItsTime) {
    struct Case {
        bool loop;
        std::vector<float> expectedTimes;
    };
    const Case cases[] = {
        {true, {0.25f, 1.25f, 2.25f}},  // every loop passes the event once
        {false, {0.25f}},               // a clip that holds its end fires once
    };
    for (const Case& c : cases) {
        // A new runtime per case, because the recorded times are compared directly with clip times
        // and so need a clock that starts from zero with the clip.
        Runtime local;
        GameObject& object = GameObject::Create("Stepper");
        auto& events = object.AddComponent<EventLog>();
        auto clip = Clip("Walk", 1.0f, c.loop);
        clip->AddEvent(0.25f, "Step");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Walk", clip);
        object.AddComponent<Animator>(controller);
        local.Advance(150, Frame);  // 3 s
        // An ASSERT, since the loop below indexes both vectors by the expected size.
        ASSERT_EQ(events.times.size(), c.expectedTimes.size()) << "loop " << c.loop;
        for (std::size_t i = 0; i < c.expectedTimes.size(); ++i) {
            // The frame on which the time is passed, never early.
            EXPECT_GE(events.times[i], c.expectedTimes[i] - 1e-4f);
            EXPECT_LT(events.times[i], c.expectedTimes[i] + Frame + 1e-4f);
        }
    }
}

// Event times are fractions of the clip: 0.6 of 0.5 s puts the blow 0.3 s into the swing. The 50
// frames last 1 s, long enough for the attack to end and for a second blow to be noticed.
TEST_F(AnimatorTest, TheAttackClipCallsTheZombiesDamageOperationAtTheBlow) {
    attack->AddEvent(0.6f, "DealDamage").intParameter = 25;
    auto& target = zombie.AddComponent<Zombie>();
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    runtime.Frame(Frame);
    const float swingStart = Time::Now();
    animator.SetTrigger("Attack");
    runtime.Advance(50, Frame);
    // The tolerance around 0.32 s is one frame, since an event can only be heard on a frame and
    // the swing itself starts on the frame after the trigger is set.
    EXPECT_EQ(target.damageDealt, 25) << "one blow per swing";
    // 0.6 of a 0.5 s clip after the trigger's frame.
    EXPECT_NEAR(target.hitAt - swingStart, Frame + 0.3f, Frame + 1e-4f);
}

// Zombie does receive the event but returns false for it. Three seconds of the 1 s Walk loop pass
// the event time repeatedly, yet one warning is allowed.
TEST_F(AnimatorTest, AnEventNoComponentKnowsWarnsOnce) {
    LogCapture log;
    walk->AddEvent(0.5f, "Footstep");
    zombie.AddComponent<Zombie>();
    zombie.AddComponent<Animator>(ZombieController()).SetBool("Moving", true);
    runtime.Advance(150, Frame);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Footstep"), 1);
}

TEST_F(AnimatorTest, AnUnknownParameterIsIgnoredWithOneWarning) {
    LogCapture log;
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    // "Sped" is a misspelling on purpose. Two float writes, a bool write and a read all miss, and
    // together they may log just once; the read falls back to 0.
    animator.SetFloat("Sped", 2.0f);
    animator.SetFloat("Sped", 3.0f);
    animator.SetBool("Sped", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Sped"), 0.0f);
    animator.SetTrigger("Moving");  // a bool, not a trigger
    animator.SetTrigger("Moving");
    runtime.Frame(Frame);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Sped'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Moving'"), 1);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the mistyped call changed nothing";
}

TEST_F(AnimatorTest, OverrideClipsReplaceTheOriginalsInANewController) {
    // The two clips move different axes of the same arm, so the final pose shows which of them was
    // sampled.
    walk->SetCurve("Arm", TransformChannel::PositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    auto crawl = Clip("Crawl", 1.0f, true);
    crawl->SetCurve("Arm", TransformChannel::PositionY, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -2.0f));

    const auto base = ZombieController();
    AnimatorOverrideController overrides(base);
    // Replaces by the name "Walk" and leaves states and transitions as they were, which is why the
    // test still plays the state called Walk.
    overrides.Set("Walk", crawl);
    const AnimatorControllerRef crawler = overrides.Build();

    auto& animator = zombie.AddComponent<Animator>(base);
    animator.SetController(crawler);
    animator.SetBool("Moving", true);
    animator.Play("Walk", 0.5f);
    runtime.Frame(Frame);
    const Vector3 pose = arm.GetTransform().LocalPosition();
    // Playback starts at 0.5 and one frame adds 0.02 of the 1 s clip, so y is -2 * 0.52 = -1.04.
    EXPECT_NEAR(pose.y, -2.0f * (0.5f + Frame), 1e-3f) << "the crawl curve drives the Walk state";
    EXPECT_FLOAT_EQ(pose.x, 0.0f) << "the walk curve no longer does";
    EXPECT_EQ(base->States()[1].clip, walk) << "the base controller is untouched";
}

TEST_F(AnimatorTest, OffsetsAddedAfterAnimationDoNotAccumulate) {
    walk->SetCurve("Arm", TransformChannel::PositionZ, AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    walk->SetCurve("Arm", TransformChannel::RotationY, AnimationCurve::Constant(0.0f, 1.0f, 90.0f));
    zombie.AddComponent<Recoil>().arm = &arm.GetTransform();
    zombie.AddComponent<Animator>(ZombieController()).SetBool("Moving", true);
    runtime.Advance(30, Frame);
    // If the pose were not rewritten before each LateUpdate, thirty offsets would pile up to about
    // 32 instead of 3.
    EXPECT_NEAR(arm.GetTransform().LocalPosition().z, 3.0f, 1e-4f) << "pose 2 plus one frame's offset of 1";
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, ChannelsTheNewClipLeavesAloneReturnToTheRestPose) {
    // Set before the Animator is added, so 1.5 is the rest value. Idle has no curve for this
    // channel, and without a restore the arm would stay at Walk's 4.
    arm.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    walk->SetCurve("Arm", TransformChannel::PositionY, AnimationCurve::Constant(0.0f, 1.0f, 4.0f));
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    animator.SetBool("Moving", true);
    runtime.Frame(Frame);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().y, 4.0f);
    animator.SetBool("Moving", false);
    runtime.Frame(Frame);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().y, 1.5f);
}

// A transition with both a condition and an exit time needs the condition to hold when the exit
// point is passed. At 0.5 of a 2 s loop the points lie at 1 s, 3 s and so on; 152 frames reach
// 3.04 s.
TEST_F(AnimatorTest, ALoopingStatesExitTimeIsReachedOncePerLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Alert");
    controller->AddState("Idle", idle);  // 2 s, looping
    controller->AddState("Walk", walk);
    controller->AddTransition("Idle", "Walk").When("Alert", AnimatorConditionMode::If).WithExitTime(0.5f);
    auto& animator = zombie.AddComponent<Animator>(controller);
    runtime.Advance(70, Frame);  // 1.4 s: 0.7 through the first loop, past the exit time
    animator.SetBool("Alert", true);
    runtime.Advance(70, Frame);  // to 2.8 s, 1.4 loops: the next exit point is not reached
    EXPECT_TRUE(animator.IsInState("Idle")) << "the condition came after this loop's exit time";
    runtime.Advance(12, Frame);  // past 1.5 loops
    EXPECT_TRUE(animator.IsInState("Walk"));
}

TEST_F(AnimatorTest, ACrossFadeBlendsThePosesOverItsDuration) {
    walk->SetCurve("Arm", TransformChannel::PositionX, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    idle->SetCurve("Arm", TransformChannel::PositionX, AnimationCurve::Constant(0.0f, 2.0f, 1.0f));
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    animator.SetBool("Moving", true);
    animator.Play("Walk");
    runtime.Frame(Frame);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().x, 0.0f);

    // Cleared before the fade because Idle would otherwise go straight back to Walk.
    animator.SetBool("Moving", false);
    animator.CrossFade("Idle", 0.2f);
    runtime.Advance(5, Frame);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.IsInState("Idle")) << "the target is current while blending";
    // Five frames cover 0.1 of the 0.2 fade, so the weights are equal: half of Walk's 0 plus half
    // of Idle's 1. Six more frames reach 0.22, past the end.
    EXPECT_NEAR(arm.GetTransform().LocalPosition().x, 0.5f, 1e-3f);
    runtime.Advance(6, Frame);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStill) {
    auto& animator = zombie.AddComponent<Animator>(ZombieController());
    runtime.Advance(5, Frame);
    const float before = animator.CurrentState().normalizedTime;
    animator.SetEnabled(false);
    runtime.Advance(5, Frame);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, before);
    // Disabling also takes the animator off the system's list, so the empty list is checked as
    // well as the frozen time.
    EXPECT_EQ(runtime.Module<AnimationSystem>().Animators().size(), 0u);
}

}  // namespace
}  // namespace engine
