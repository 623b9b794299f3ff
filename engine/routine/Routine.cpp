/*
 * Turns each co_await in a routine into a RoutineWait kept in the coroutine's promise, and settles
 * who destroys the coroutine frame. await_transform fills that record before the routine suspends;
 * RoutineScheduler reads it later to decide when to resume. The awaiters carry no data, so the
 * record has to hold everything the scheduler needs.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/internal/routine/RoutineState.h"

namespace engine {
namespace {

RoutineWait TimedWait(RoutineWait::Kind kind, double now, float seconds) {
    RoutineWait wait;
    const Clock& clock = Runtime::Current().GetClock();
    wait.suspendedFrame = clock.frameCount;
    // The deadline is absolute on the clock the caller read: 0.5 seconds asked for at 10.0 gives
    // 10.5. Zero or less needs no deadline.
    if (seconds <= 0.0f) {
        wait.kind = RoutineWait::Kind::NextFrame;
    } else {
        wait.kind = kind;
        wait.deadline = now + seconds;
    }
    return wait;
}

RoutineWait SimpleWait(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    wait.suspendedFrame = Runtime::Current().GetClock().frameCount;
    return wait;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, self-assignment would destroy the routine's own frame and then clear the
    // handle.
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // Null after Release or a move, so only a frame still held here is destroyed.
    if (m_Handle) m_Handle.destroy();
}

using Promise = Routine::promise_type;

Promise::Awaiter Promise::await_transform(const WaitForSeconds& w) {
    wait = TimedWait(RoutineWait::Kind::GameTime, Runtime::Current().GetClock().time, w.seconds);
    return {};
}

Promise::Awaiter Promise::await_transform(const WaitForSecondsRealtime& w) {
    wait = TimedWait(RoutineWait::Kind::RealTime, Runtime::Current().GetClock().unscaledTime, w.seconds);
    return {};
}

Promise::Awaiter Promise::await_transform(NextFrame) {
    wait = SimpleWait(RoutineWait::Kind::NextFrame);
    return {};
}

Promise::Awaiter Promise::await_transform(WaitForEndOfFrame) {
    wait = SimpleWait(RoutineWait::Kind::EndOfFrame);
    return {};
}

Promise::Awaiter Promise::await_transform(WaitForFixedUpdate) {
    wait = SimpleWait(RoutineWait::Kind::FixedUpdate);
    // Counted in fixed steps: resumes after the next physics step, whichever frame runs it.
    wait.suspendedFrame = Runtime::Current().GetClock().fixedStepCount;
    return {};
}

Promise::Awaiter Promise::await_transform(const WaitUntil& w) {
    wait = SimpleWait(RoutineWait::Kind::Until);
    wait.until = w.predicate;
    return {};
}

Promise::Awaiter Promise::await_transform(const WaitWhile& w) {
    wait = SimpleWait(RoutineWait::Kind::Until);
    auto predicate = w.predicate;
    // An empty predicate counts as false, which ends the wait on a later frame.
    wait.until = [predicate] { return !predicate || !predicate(); };
    return {};
}

// Turns false as soon as Stop marks the state, even while the scheduler still lists it.
bool RoutineHandle::IsRunning() const { return m_State && !m_State->finished; }

}  // namespace engine
