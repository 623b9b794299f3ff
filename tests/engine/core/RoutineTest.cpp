/*
 * Checks coroutines started on a behaviour, calls delayed by name, and the clocks that both wait
 * on. Routines leave marks in a list or a counter, and the tests move time by hand with Frame,
 * Advance or AdvanceSeconds before reading them. Much of this turns on which clock a wait uses, so
 * the time scale is set to 0 and back to tell game time from real time. The last test covers the
 * fixed step, which runs on the scaled clock too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using namespace engine;

class Host : public Behaviour {};

struct Fixture : ::testing::Test {
    // Comes before the object and its host, which are created in this runtime as the members are
    // initialised in order.
    Runtime runtime;
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<int> steps;

    // Leaves a trail of how far it got: with repeats = 2 it notes 0, waits, notes 1, waits, then
    // notes -1 as the sign that it finished.
    Routine Counter(WaitForSeconds wait, int repeats) {
        for (int i = 0; i < repeats; ++i) {
            steps.push_back(i);
            co_await wait;
        }
        steps.push_back(-1);
    }
};

TEST_F(Fixture, ARoutineRunsAtOnceUpToItsFirstWait) {
    // The body runs inside this call, so the 0 is there without any frame.
    host.StartRoutine(Counter({1.0f}, 2));
    EXPECT_EQ(steps, (std::vector<int>{0}));
}

TEST_F(Fixture, GameClockWaitsResumeWhenTheirTimeHasPassed) {
    RoutineHandle handle = host.StartRoutine(Counter({0.5f}, 2));
    // The second argument is the length of a frame: nine frames of 0.05 s end just short of the
    // 0.5 s wait.
    runtime.AdvanceSeconds(0.45f, 0.05f);
    EXPECT_EQ(steps.size(), 1u);
    // One more frame reaches 0.5 s, and the wait must end in it rather than in the one after.
    runtime.AdvanceSeconds(0.05f, 0.05f);
    EXPECT_EQ(steps.size(), 2u);
    // The second wait started when the first ended, so another 0.5 s finishes the routine.
    runtime.AdvanceSeconds(0.5f, 0.05f);
    EXPECT_EQ(steps.back(), -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Fixture, AWaitOfZeroOrLessResumesOnTheNextFrame) {
    for (float seconds : {0.0f, -1.0f}) {
        steps.clear();
        host.StartRoutine(Counter({seconds}, 1));
        // The routine must still stop at the wait; a wait of no length does not let it run
        // straight through.
        EXPECT_EQ(steps.size(), 1u);
        runtime.Frame(0.0f);  // even a frame that moves no time
        EXPECT_EQ(steps.back(), -1) << seconds;
    }
}

TEST_F(Fixture, GameClockWaitsStandStillAtTimeScaleZeroButRealtimeWaitsDoNot) {
    int realSteps = 0;
    // Kept in a named variable because a coroutine reaches its captures through the lambda object,
    // which must still exist when the routine resumes.
    auto realtime = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.2f};
        ++realSteps;
    };
    host.StartRoutine(Counter({0.2f}, 1));
    host.StartRoutine(realtime());
    Time::SetTimeScale(0.0f);
    // 30 frames of 0.02 s are 0.6 s of real time, well past the 0.2 s wait, while the game clock
    // gains nothing.
    runtime.Advance(30, 0.02f);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(realSteps, 1);
    Time::SetTimeScale(1.0f);
    // 0.3 s of game time now covers the 0.2 s that the other routine has been waiting for.
    runtime.Advance(15, 0.02f);
    EXPECT_EQ(steps.back(), -1);
}

TEST_F(Fixture, StoppingByHandleOrAllEndsRoutines) {
    RoutineHandle first = host.StartRoutine(Counter({0.1f}, 5));
    host.StartRoutine(Counter({0.1f}, 5));
    host.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    runtime.AdvanceSeconds(0.11f);
    // Both noted 0 when they started, and only the second reached its 1, which makes three.
    EXPECT_EQ(steps.size(), 3u) << "only the second routine went on";
    host.StopAllRoutines();
    runtime.AdvanceSeconds(1.0f);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(Fixture, DeactivatingOrDestroyingTheObjectEndsItsRoutinesButDisablingDoesNot) {
    // So many repeats that it cannot finish within the test; if it stops running, something ended
    // it.
    RoutineHandle a = host.StartRoutine(Counter({0.1f}, 100));
    host.SetEnabled(false);
    runtime.AdvanceSeconds(0.11f);
    EXPECT_EQ(steps.size(), 2u) << "a disabled behaviour keeps its routines";
    host.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    object.SetActive(true);
    // Reactivating does not revive the first routine, so a new one is started to test destruction.
    RoutineHandle b = host.StartRoutine(Counter({0.1f}, 100));
    Destroy(object);
    runtime.Frame(0.01f);
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(Fixture, ARoutineCannotStartOnAnInactiveObject) {
    object.SetActive(false);
    LogCapture logs;
    // Calling Counter only makes the routine; StartRoutine would run it. As that is refused, not
    // even the first 0 is noted.
    RoutineHandle handle = host.StartRoutine(Counter({0.1f}, 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

TEST_F(Fixture, FixedUpdateEndOfFrameAndPredicateWaits) {
    std::vector<std::string> order;
    bool flag = false;
    auto fixed = [&]() -> Routine {
        co_await WaitForFixedUpdate{};
        order.push_back("fixed");
    };
    auto end = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        order.push_back("end");
    };
    auto until = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        order.push_back("until");
    };
    host.StartRoutine(fixed());
    host.StartRoutine(end());
    host.StartRoutine(until());
    runtime.Frame(0.01f);  // no fixed step is due yet
    EXPECT_EQ(order, (std::vector<std::string>{"end"}));
    flag = true;
    runtime.Frame(0.01f);  // 0.02 reached: one fixed step
    // The flag was set before the frame, yet the fixed step comes first: routines waiting on it
    // resume ahead of those waiting on a condition.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "fixed", "until"}));
}

TEST_F(Fixture, ARoutineMayStopItselfAndThrowingEndsItWithALogLine) {
    // Captured by reference and filled only when StartRoutine returns. The first NextFrame in the
    // routine below is therefore needed: before it, the handle would still be empty.
    RoutineHandle self;
    auto selfStopping = [&]() -> Routine {
        co_await NextFrame{};
        // The routine is running as it stops itself. It goes on to its next wait and is not
        // resumed from there, so 99 is never noted.
        host.StopRoutine(self);
        co_await NextFrame{};
        steps.push_back(99);
    };
    auto throwing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    self = host.StartRoutine(selfStopping());
    host.StartRoutine(throwing());
    LogCapture logs;
    // Enough frames for both: the first wait ends in one, and a wrongly kept routine would note 99
    // in the next.
    runtime.Advance(3);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(logs.Count(LogLevel::Exception, "bad step"), 1);
}

TEST_F(Fixture, DelayedCallsByName) {
    int once = 0;
    int repeated = 0;
    host.Invoke("Once", [&] { ++once; }, 0.1f);
    // The first number is the delay before the first call, the second the gap between calls.
    host.InvokeRepeating("Tick", [&] { ++repeated; }, 0.0f, 0.1f);
    EXPECT_TRUE(host.IsInvoking("Once"));
    runtime.AdvanceSeconds(0.35f, 0.01f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host.IsInvoking("Once"));
    EXPECT_EQ(repeated, 4) << "at 0, 0.1, 0.2 and 0.3";
    host.CancelInvoke("Tick");
    runtime.Frame(0.01f);

    // Frames that do not divide the rate: each next call is due a rate after
    // the previous due time, not after the frame that ran it, or the calls
    // would drift late by up to a frame each time.
    repeated = 0;
    // The loop below ends between two due times: at 0.95 s the call due at 0.9 has been made and
    // the one due at 1.0 has not. Were the rate counted from the frame that ran a call, 0.03 s
    // frames would stretch each gap to 0.12 s and fewer than 10 calls would fit.
    const double start = Time::Now();
    host.InvokeRepeating("Tick", [&] { ++repeated; }, 0.0f, 0.1f);
    while (Time::Now() < start + 0.95) runtime.Frame(0.03f);
    EXPECT_EQ(repeated, 10) << "at 0, 0.1 ... 0.9 after the start, with 0.03 s frames";
    Time::SetTimeScale(0.0f);
    // A full second of frames, in which a running clock would have brought ten more calls.
    runtime.Advance(100, 0.01f);
    EXPECT_EQ(repeated, 10) << "delayed calls are frozen with the game clock";
    // The clock runs again before the last check, so the silence that follows is due to the
    // cancelling and not to a stopped clock.
    Time::SetTimeScale(1.0f);
    host.CancelInvoke("Tick");
    runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(repeated, 10);
    // Without a name it asks about any delayed call on this behaviour.
    EXPECT_FALSE(host.IsInvoking());
}

TEST(Clock, FixedStepsRunOnTheGameClockAndCarryTheRemainder) {
    Runtime runtime;
    struct Stepper : Behaviour {
        int count = 0;
        float seenDelta = 0.0f;
        void FixedUpdate() override {
            ++count;
            // Inside a fixed step DeltaTime reads the step's own length, not that of the frame.
            seenDelta = Time::DeltaTime();
        }
    };
    auto& stepper = GameObject::Create("Stepper").AddComponent<Stepper>();
    // 0.05 s hold two steps of 0.02 s; the 0.01 s left over is carried into the next frame.
    runtime.Frame(0.05f);
    EXPECT_EQ(stepper.count, 2);
    EXPECT_FLOAT_EQ(stepper.seenDelta, Time::FixedDeltaTime);
    runtime.Frame(0.01f);
    EXPECT_EQ(stepper.count, 3) << "0.06 s in all: three steps";
    Time::SetTimeScale(0.5f);
    // At half speed 0.08 s count as 0.04 s of game time, which is two more steps.
    runtime.Frame(0.08f);
    EXPECT_EQ(stepper.count, 5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.08f);
    Time::SetTimeScale(1.0f);
    runtime.Frame(5.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime) << "a long stall is capped";
    // One for each call of Frame above, however many fixed steps ran in it.
    EXPECT_EQ(Time::FrameCount(), 4);
}

}  // namespace
