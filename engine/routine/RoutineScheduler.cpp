/*
 * Keeps the started routines in a list and, at each phase of the frame, resumes those whose wait
 * has ended. Start lists a routine and runs its first stretch; after that Resume tests the wait in
 * its promise and passes ready ones to ResumeOne. Stopping only sets `finished`, and the entry
 * stays until Prune or Clear removes it, so routines can stop each other while the list is being
 * walked.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/internal/routine/RoutineState.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : m_Clock(clock) {}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    state->owner = Handle<Behaviour>(&owner);
    // Listed before its first stretch runs, so a StopAll called from within that stretch finds it.
    m_Routines.push_back(state);
    ResumeOne(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.State()) handle.State()->finished = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (const auto& state : m_Routines) {
        if (state->owner.Get() == &owner) state->finished = true;
    }
}

void RoutineScheduler::StopAllOn(const GameObject& object) {
    for (const auto& state : m_Routines) {
        Behaviour* owner = state->owner.RawPointer();
        if (!state->finished && state->owner && &owner->GetGameObject() == &object) state->finished = true;
    }
}

void RoutineScheduler::ResumeOne(RoutineState& state) {
    if (state.finished || !state.coroutine || state.coroutine.done()) {
        state.finished = true;
        return;
    }
    // While this is set, a nested Resume passes over the routine and Prune keeps its state,
    // because its coroutine is on the stack.
    state.resuming = true;
    state.coroutine.resume();
    state.resuming = false;
    if (state.coroutine.done()) {
        state.finished = true;
        // An exception that escapes the routine ends it and is kept in the promise; it is logged
        // here and goes no further up the frame.
        if (auto error = state.coroutine.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception("A routine threw: {}", e.what());
            } catch (...) {
                Log::Exception("A routine threw a non-standard exception");
            }
        }
    }
}

void RoutineScheduler::Resume(RoutineWait::Kind phase) {
    // Routines started during this pass land beyond `count` and wait for a later pass. Indexing,
    // with a copied pointer, still works when the vector grows under the loop.
    const size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = m_Routines[i];
        if (state->finished || state->resuming) continue;
        Behaviour* owner = state->owner.Get();
        if (!owner) {
            state->finished = true;
            continue;
        }
        if (!owner->GetGameObject().ActiveInHierarchy()) continue;
        const RoutineWait& wait = state->coroutine.promise().wait;
        // Has no meaning for FixedUpdate waits, whose suspendedFrame holds a count of fixed steps.
        const bool laterFrame = m_Clock.frameCount > wait.suspendedFrame;
        bool ready = false;
        switch (phase) {
            case RoutineWait::Kind::FixedUpdate:
                ready = wait.kind == RoutineWait::Kind::FixedUpdate && m_Clock.fixedStepCount > wait.suspendedFrame;
                break;
            case RoutineWait::Kind::EndOfFrame:
                // No later-frame test, so a wait begun in Update ends in the same frame. One begun
                // in this phase lasts until the next such phase, as the loop visits an entry once.
                ready = wait.kind == RoutineWait::Kind::EndOfFrame;
                break;
            default:
                switch (wait.kind) {
                    case RoutineWait::Kind::NextFrame: ready = laterFrame; break;
                    case RoutineWait::Kind::GameTime:
                        ready = laterFrame && m_Clock.time + Time::ClockTolerance >= wait.deadline;
                        break;
                    case RoutineWait::Kind::RealTime:
                        ready = laterFrame && m_Clock.unscaledTime + Time::ClockTolerance >= wait.deadline;
                        break;
                    case RoutineWait::Kind::Until: ready = laterFrame && (!wait.until || wait.until()); break;
                    default: break;
                }
        }
        // The predicate may have stopped this very routine; ResumeOne checks `finished` again
        // before resuming.
        if (ready) ResumeOne(*state);
    }
}

void RoutineScheduler::Prune() {
    std::erase_if(m_Routines, [](const auto& s) { return s->finished && !s->resuming; });
}

void RoutineScheduler::Clear() { m_Routines.clear(); }

}  // namespace engine
