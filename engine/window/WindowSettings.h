// How the game window opens: its title and size, whether it can be resized,
// fills the screen or waits for the display's refresh, which font the
// interface text uses, whether sound goes to the audio device, and the
// mouse look. (The key bindings are the game's: InputSystem::SetControlBindings.)
#pragma once

#include <string>

#include "engine/input/sdl/InputBackendSdl.h"

namespace engine {

struct WindowSettings {
    std::string title = "Kestrel";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // Opened but not shown (tests and benchmarks under a virtual display).
    bool hidden = false;
    // Sound through SDL's audio device; off leaves the audio backend as it is.
    bool audio = true;
    // Empty: DejaVu Sans from the system's fonts.
    std::string fontPath;
    MouseLookSettings mouseLook;
};

}  // namespace engine
