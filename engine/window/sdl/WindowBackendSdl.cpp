/*
 * Owns an SDL window with its OpenGL context, and offers its size, frame presentation, timing and
 * events through them. Open has to succeed first: before it, and after Close, DrawableSize gives
 * false, DisplayRefreshRate gives nothing and Present does nothing. Window events come by one of
 * two routes, the SDL input backend's handler or PumpEvents, and both end in OnSdlEvent, which
 * translates them for the handler set on the base class.
 */
#include "engine/window/sdl/WindowBackendSdl.h"

#include <algorithm>
#include <cstdint>

#include "engine/input/InputBackendHeadless.h"
#include "engine/input/sdl/InputBackendSdl.h"
#include "engine/log/Log.h"
#include "engine/window/WindowSettings.h"

namespace engine {
namespace {

SDL_Window* CreateSdlWindow(const WindowSettings& settings, int samples) {
    // SDL reads these attributes when the window and context are created, so they come before
    // both. They also persist between calls, which is why zero samples is written out: the retry
    // in Open would otherwise inherit the failed request.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(settings.width, 1), std::max(settings.height, 1), flags);
}

// Keeps SDL's video and the GL driver loaded until the process ends, however
// many windows open and close: unloading the driver leaks inside it (Mesa),
// and loading it again costs more than keeping it.
bool PinVideoDriver() {
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

bool WindowBackendSdl::Open(const WindowSettings& settings) {
    // A second Open keeps the present window and ignores the new settings; call Close first to
    // apply them.
    if (m_Window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info("No display ({}); running headless", SDL_GetError());
        return false;
    }
    // A function-local static, so the pin is taken once per process, on the first Open that gets
    // SDL's video running.
    static const bool pinned = PinVideoDriver();
    (void)pinned;
    // Multisampled edges where the driver offers them; a plain window where not.
    m_Window = CreateSdlWindow(settings, settings.multisamples);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context && settings.multisamples > 0) {
        // The sample count is part of the window's pixel format, so the retry needs a new window,
        // not just a new context.
        if (m_Window) SDL_DestroyWindow(m_Window);
        Log::Info("No multisampled window ({}); opening one without", SDL_GetError());
        m_Window = CreateSdlWindow(settings, 0);
        m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    }
    if (!m_Context || SDL_GL_MakeCurrent(m_Window, m_Context) != 0) {
        Log::Warning("Cannot open an OpenGL 3.3 window ({}); running headless", SDL_GetError());
        Close();
        return false;
    }
    // Adaptive sync where the driver has it, plain sync where not.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // Zero is set explicitly because the driver's default interval may already wait for the
    // display.
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return true;
}

void WindowBackendSdl::Close() {
    // Lets the destructor follow an explicit Close without giving up a second reference to SDL's
    // video.
    if (!m_Window && !m_Context) return;
    // Relative mode is SDL's own state, not the window's, so it would outlast the window and keep
    // the cursor captured.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Context = nullptr;
    m_Window = nullptr;
    // SDL counts its subsystem users: this drops the reference taken in Open, while the one from
    // PinVideoDriver keeps video loaded.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackendSdl::DrawableSize(int& width, int& height) const {
    if (!m_Window) return false;
    int w = 0, h = 0;
    // Pixels, not window units: on a high-density display a 1280 wide window may be 2560 pixels
    // across. The outputs stay untouched unless both sizes are positive.
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    if (w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    return true;
}

std::optional<RefreshRate> WindowBackendSdl::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    // SDL reports 0 for an unknown rate, which becomes no value here; 60 Hz becomes
    // RefreshRate{60, 1}.
    if (m_Window && SDL_GetWindowDisplayMode(m_Window, &mode) == 0 && mode.refresh_rate > 0) {
        return RefreshRate{static_cast<std::uint32_t>(mode.refresh_rate), 1};
    }
    return std::nullopt;
}

std::unique_ptr<InputBackend> WindowBackendSdl::MakeInputBackend(std::string_view name,
                                                                 const MouseLookSettings& mouseLook) {
    if (name == "sdl") {
        auto input = std::make_unique<InputBackendSdl>(m_Window, mouseLook);
        // The handler captures a bare `this`, so this object must still exist whenever the input
        // backend delivers an event.
        input->SetWindowEventHandler([this](const SDL_Event& event) { OnSdlEvent(event); });
        return input;
    }
    if (name != "headless") Log::Warning("Input backend '{}' is not available; input stays headless", name);
    return std::make_unique<InputBackendHeadless>();
}

void WindowBackendSdl::PumpEvents() {
    SDL_Event event;
    // Polling takes every event off SDL's queue, key and mouse events included, so running this
    // beside an SDL input backend would starve it.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) OnSdlEvent(event);
    }
}

void WindowBackendSdl::OnSdlEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Deliver(WindowEvent::Quit);
        return;
    }
    // `window` is one member of the SDL_Event union and is valid only for SDL_WINDOWEVENT, which
    // is why quit returns earlier and PumpEvents filters by type.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Deliver(WindowEvent::Close); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Deliver(WindowEvent::Resized); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Deliver(WindowEvent::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Deliver(WindowEvent::FocusLost); break;
        case SDL_WINDOWEVENT_MINIMIZED: Deliver(WindowEvent::Minimized); break;
        case SDL_WINDOWEVENT_RESTORED: Deliver(WindowEvent::Restored); break;
        default: break;
    }
}

void WindowBackendSdl::Present() {
    if (m_Window) SDL_GL_SwapWindow(m_Window);
}

double WindowBackendSdl::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowBackendSdl::Sleep(double seconds) {
    // SDL_Delay takes whole milliseconds and the cast rounds down: 0.0167 s waits 16 ms, and
    // anything below 1 ms asks for 0.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

std::string_view WindowBackendSdl::DriverName() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is running, and a string_view must not be built from
    // null.
    return driver ? driver : "sdl";
}

}  // namespace engine
