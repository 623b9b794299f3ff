// The routines started on behaviours, and when each resumes. The runtime owns
// one and calls Resume at the points of the frame a routine can wait for:
// after each fixed step, after Update (time, frame and predicate waits) and
// at the end of the frame.
//
// A merely disabled behaviour keeps running its routines; a behaviour whose
// object is inactive has them paused; a vanished one ends them.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

struct Clock;
class Behaviour;
class GameObject;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; the caller has checked that the
    // owner may start one.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Behaviour& owner);
    void StopAllOn(const GameObject& object);
    // Resumes every routine whose wait is over at this point of the frame.
    void Resume(RoutineWait::Kind phase);
    // Forgets routines that have ended (none is on the stack).
    void Prune();
    void Clear();

private:
    void ResumeOne(RoutineState& state);

    const Clock& m_Clock;
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

}  // namespace engine
