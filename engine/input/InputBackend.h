// Where input comes from. A backend reads its device once a frame and hands
// what happened to the InputSystem through its Inject methods; the headless
// backend has no device, so only tests and scripted input feed the system.
// The window backend (SDL2) is chosen by name at start-up and also applies
// the cursor lock and visibility to the window.
#pragma once

#include <string_view>

namespace engine {

class InputSystem;
enum class CursorLockMode;

class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual std::string_view Name() const = 0;
    // Called at the start of every frame, before the queued events are applied.
    virtual void Poll(InputSystem& input) = 0;
    virtual void ApplyCursor(CursorLockMode /*lock*/, bool /*visible*/) {}
};

}  // namespace engine
