// Runs one component callback so that a throw is logged and the frame goes
// on: one broken component must not take the game down (private to the
// kernel and its schedulers).
#pragma once

#include <exception>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

template <typename F>
void Guarded(const Component& component, const char* phase, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception("{} of a component on '{}' threw: {}", phase, component.Name(), e.what());
    } catch (...) {
        Log::Exception("{} of a component on '{}' threw a non-standard exception", phase, component.Name());
    }
}

}  // namespace engine
