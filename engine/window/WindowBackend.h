// The seam between the Window module and a display, like the ones of
// drawing, input and sound: the SDL2 window with its OpenGL context
// (WindowBackendSdl), and a headless twin that shows nothing but keeps the
// window's state - a size, a real clock, frames presented. Backends are
// chosen by name at start-up (WindowBackends in WindowSettings).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/app/Application.h"

namespace engine {

struct WindowSettings;
struct MouseLookSettings;
class InputBackend;

// What happened to the window itself (rather than to the devices read through it).
enum class WindowEvent { Quit, Close, Resized, FocusGained, FocusLost, Minimized, Restored };

class WindowBackend {
public:
    using EventHandler = std::function<void(WindowEvent)>;

    virtual ~WindowBackend() = default;

    virtual std::string_view Name() const = 0;
    // True for the twin that shows nothing: the run stays headless.
    virtual bool IsHeadless() const = 0;
    // Opens the window with its drawing context current; false (logged) when
    // it cannot, and then nothing is left open.
    virtual bool Open(const WindowSettings& settings) = 0;
    virtual void Close() = 0;
    // The drawable size in pixels; false while there is none to read (minimised).
    virtual bool DrawableSize(int& width, int& height) const = 0;
    virtual std::optional<RefreshRate> DisplayRefreshRate() const { return std::nullopt; }
    // The input backend that reads the devices through this window, by name;
    // every window gives "headless", and a name it does not know is logged
    // and gives that twin too.
    virtual std::unique_ptr<InputBackend> MakeInputBackend(std::string_view name, const MouseLookSettings& mouseLook) = 0;
    // Reads the window's own events when no input backend of its own does,
    // so the window still answers (closes, resizes).
    virtual void PumpEvents() {}
    virtual void Present() = 0;
    // A real clock in seconds, and a wait on it, for pacing frames.
    virtual double Now() const = 0;
    virtual void Sleep(double seconds) = 0;
    // The device's own window (SDL_Window*), null for the twin.
    virtual void* NativeHandle() const { return nullptr; }
    virtual std::string_view DriverName() const { return Name(); }

    void SetEventHandler(EventHandler handler) { m_Events = std::move(handler); }

protected:
    void Deliver(WindowEvent event) const {
        if (m_Events) m_Events(event);
    }

private:
    EventHandler m_Events;
};

// "sdl" or "headless"; an unknown name is logged and gives the headless twin.
std::unique_ptr<WindowBackend> MakeWindowBackend(std::string_view name);

}  // namespace engine
