// The scheduler's record of one started routine (private to the kernel).
#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
    Routine::Handle coroutine;
    Handle<Behaviour> owner;
    bool finished = false;   // ran to its end, or was stopped
    bool resuming = false;   // its frame is on the stack right now

    ~RoutineState() {
        if (coroutine) coroutine.destroy();
    }
};

}  // namespace engine
