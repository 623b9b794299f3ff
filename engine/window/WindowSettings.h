// How the game window opens: its title and size, whether it can be resized,
// fills the screen or waits for the display's refresh, which font the
// interface text uses, whether sound goes to the audio device, and the
// mouse look, and the backends by name. (The key bindings are the game's:
// InputSystem::SetControlBindings.)
#pragma once

#include <string>

#include "engine/input/sdl/InputBackendSdl.h"

namespace engine {

// The backends a window puts in place, each by the name its factory knows.
struct WindowBackends {
    std::string window = "sdl";     // MakeWindowBackend
    std::string render = "opengl";  // MakeRenderBackend
    std::string input = "sdl";      // WindowBackend::MakeInputBackend
    std::string audio = "sdl";      // MakeAudioBackend

    // Nothing touches a display or a sound device.
    static WindowBackends Headless() { return {"headless", "headless", "headless", "headless"}; }
};

struct WindowSettings {
    std::string title = "Kestrel";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // Samples per pixel of multisample anti-aliasing; 0 (the default, for
    // tests and tools: Mesa's software driver keeps its multisample buffers
    // past exit, which the leak checker reports) turns it off. A driver that
    // offers none gets a plain window.
    int multisamples = 0;
    // Opened but not shown (tests and benchmarks under a virtual display).
    bool hidden = false;
    // Sound through the audio backend named below; off leaves the audio backend as it is.
    bool audio = true;
    // Empty: DejaVu Sans from the system's fonts.
    std::string fontPath;
    MouseLookSettings mouseLook;
    WindowBackends backends;
};

}  // namespace engine
