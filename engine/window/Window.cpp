/*
 * Opens a window backend, installs the drawing, input and sound backends in their modules, and
 * then runs the end of each frame. TryOpen builds and registers the window; after that OnFrameEnd
 * handles events, size, painting, captures and presenting in that order, while WaitForNextFrame
 * paces the caller's loop. The window remembers which drawing and input backends it installed, so
 * it can tell whether they are still in place and removes only its own when it closes.
 */
#include "engine/window/Window.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/RenderBackendOpenGL.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Real frame times longer than this (a breakpoint, a dragged window) are cut
// short, so the game does not leap.
constexpr float LongestFrame = 0.25f;

}  // namespace

Window* Window::TryOpen(Runtime& runtime, const WindowSettings& settings) {
    // The settings of a later call are ignored while a window is installed.
    if (Window* open = runtime.FindModule<Window>()) return open;
    std::unique_ptr<WindowBackend> backend = MakeWindowBackend(settings.backends.window);
    if (!backend->Open(settings)) return nullptr;
    std::unique_ptr<RenderBackend> renderer = MakeRenderBackend(settings.backends.render, settings.fontPath);
    // The check runs before any module is created or any application state changes, so a refusal
    // only has to close the window backend.
    if (renderer->Name() != settings.backends.render) {
        // A window nothing can be drawn into is no window.
        Log::Warning("Cannot draw with '{}' in the window; running headless", settings.backends.render);
        backend->Close();
        return nullptr;
    }

    // Every module the window feeds exists before it, so it shuts down first.
    runtime.Module<RenderWorld>();
    runtime.Module<InputSystem>();
    runtime.Module<UiSystem>();
    if (settings.audio) runtime.Module<AudioSystem>();
    std::unique_ptr<Window> window(new Window(runtime, std::move(backend)));
    window->InstallBackends(settings, std::move(renderer));
    // The pointer is taken before ownership moves to the runtime, because window is empty
    // afterwards.
    Window* raw = window.get();
    runtime.InstallModule(std::move(window));
    Log::Info("Window open: {} x {} pixels on '{}'", raw->m_Width, raw->m_Height, raw->m_Backend->DriverName());
    return raw;
}

Window::Window(Runtime& runtime, std::unique_ptr<WindowBackend> backend)
    : m_Runtime(runtime), m_Backend(std::move(backend)), m_Open(true) {
    // The handler captures this, which stays valid because the window owns the backend and can be
    // neither copied nor moved.
    m_Backend->SetEventHandler([this](WindowEvent event) { OnWindowEvent(event); });
}

Window::~Window() { Close(); }

void Window::InstallBackends(const WindowSettings& settings, std::unique_ptr<RenderBackend> renderer) {
    ApplicationState& app = m_Runtime.App();
    app.headless = m_Backend->IsHeadless();
    if (std::optional<RefreshRate> rate = m_Backend->DisplayRefreshRate()) app.refreshRate = *rate;
    SyncScreenSize();

    // The address is noted before the move, which leaves renderer null. DrawsOwnFrames later
    // compares it with the backend in place; the input backend below is handled the same way.
    m_Renderer = renderer.get();
    m_Runtime.Module<RenderWorld>().SetBackend(std::move(renderer));
    std::unique_ptr<InputBackend> input = m_Backend->MakeInputBackend(settings.backends.input, settings.mouseLook);
    m_Input = input.get();
    m_Runtime.Module<InputSystem>().SetBackend(std::move(input));
    if (settings.audio) m_Runtime.Module<AudioSystem>().SetBackend(MakeAudioBackend(settings.backends.audio));
}

RenderBackendOpenGL* Window::Renderer() const {
    auto* world = m_Runtime.FindModule<RenderWorld>();
    // Null both when there is no RenderWorld and when its backend is of another kind, so callers
    // must test the result.
    return world ? dynamic_cast<RenderBackendOpenGL*>(&world->Backend()) : nullptr;
}

bool Window::ReadsOwnInput() const {
    auto* input = m_Runtime.FindModule<InputSystem>();
    return input && m_Input && &input->Backend() == m_Input;
}

bool Window::DrawsOwnFrames() const {
    auto* world = m_Runtime.FindModule<RenderWorld>();
    return world && m_Renderer && &world->Backend() == m_Renderer;
}

void Window::RequestScreenshot(std::string path, double gameTime) { m_Screenshot = PendingShot{std::move(path), gameTime}; }

void Window::SyncScreenSize() {
    int width = 0, height = 0;
    if (!m_Backend->DrawableSize(width, height)) return;  // minimised: keep the last size
    m_Width = width;
    m_Height = height;
    ApplicationState& app = m_Runtime.App();
    app.screenWidth = width;
    app.screenHeight = height;
}

void Window::OnWindowEvent(WindowEvent event) {
    switch (event) {
        case WindowEvent::Quit:
        case WindowEvent::Close: Application::Quit(); break;
        case WindowEvent::Resized: SyncScreenSize(); break;
        case WindowEvent::FocusGained: m_Runtime.SendApplicationFocus(true); break;
        case WindowEvent::FocusLost: m_Runtime.SendApplicationFocus(false); break;
        case WindowEvent::Minimized: m_Runtime.SendApplicationPause(true); break;
        case WindowEvent::Restored: m_Runtime.SendApplicationPause(false); break;
    }
}

void Window::OnFrameEnd() {
    if (!m_Open) return;
    // Someone else reads input: still answer the window, or it hangs.
    if (!ReadsOwnInput()) m_Backend->PumpEvents();
    SyncScreenSize();
    // The timed span includes TakeDueCaptures, so a frame that reads back pixels or writes a PNG
    // reports a longer time.
    const double started = m_Backend->Now();
    if (RenderBackendOpenGL* renderer = Renderer()) renderer->Draw(m_Runtime.FindModule<UiSystem>(), m_Width, m_Height);
    // Pixels are read before presenting, because a buffer swap leaves the back buffer's contents
    // undefined in OpenGL.
    TakeDueCaptures();
    m_Backend->Present();
    m_LastDrawSeconds = m_Backend->Now() - started;
}

void Window::TakeDueCaptures() {
    // The time this frame's updates read; a tiny slack absorbs float drift in the clock.
    const bool shotDue = m_Screenshot && m_Runtime.GetClock().time + 1e-6 >= m_Screenshot->gameTime;
    if (!shotDue && !m_CaptureNext) return;
    RenderBackendOpenGL* renderer = Renderer();
    // Without an OpenGL renderer both requests stay pending and are tried again at the end of the
    // next frame.
    if (!renderer) return;
    m_Capture.width = m_Width;
    m_Capture.height = m_Height;
    // A screenshot and a requested capture share this one read-back, so LastCapture also returns a
    // screenshot's pixels.
    m_Capture.rgba = renderer->ReadPixels(m_Width, m_Height);
    m_CaptureNext = false;
    if (!shotDue) return;
    if (WritePng(m_Capture, m_Screenshot->path)) {
        ++m_ScreenshotsWritten;
        Log::Info("Screenshot of game time {:.2f} s written to '{}'", m_Runtime.GetClock().time, m_Screenshot->path);
    }
    // The request is dropped even when writing failed; otherwise every later frame would try the
    // same path again.
    m_Screenshot.reset();
}

float Window::WaitForNextFrame() {
    // The first call has nothing to measure from, so it only starts the clock.
    if (!m_LastFrameTime) {
        m_LastFrameTime = m_Backend->Now();
        return 0.0f;
    }
    auto elapsed = [&] { return m_Backend->Now() - *m_LastFrameTime; };
    const int target = Application::TargetFrameRate();
    if (target > 0) {
        const double period = 1.0 / target;
        while (elapsed() < period) {
            const double left = period - elapsed();
            // Sleeping stops about a millisecond early, since a sleep may overrun, and the loop
            // spins through the rest. At 60 frames per second the period is 16.7 ms: with 10 ms
            // elapsed, 6.7 ms are left, it sleeps 5.7 ms and spins for the last one.
            if (left > 0.002) m_Backend->Sleep(left - 0.001);
        }
    }
    const double seconds = elapsed();
    m_LastFrameTime = m_Backend->Now();
    // Time beyond the limit is discarded, not carried over: a stall of 3 seconds returns 0.25, and
    // the next call measures from now.
    return std::min(static_cast<float>(seconds), LongestFrame);
}

void Window::OnShutdown() { Close(); }

void Window::Close() {
    // Both OnShutdown and the destructor come here, so the flag makes the second call do nothing.
    if (!m_Open) return;
    m_Open = false;
    // The drawing backend frees its GPU objects while the context still exists.
    if (auto* world = m_Runtime.FindModule<RenderWorld>(); world && DrawsOwnFrames()) world->SetBackend(nullptr);
    if (auto* input = m_Runtime.FindModule<InputSystem>(); input && ReadsOwnInput()) input->SetBackend(nullptr);
    // Cleared only after the ownership checks above, which compare against these pointers.
    m_Input = nullptr;
    m_Renderer = nullptr;
    m_Backend->Close();
    m_Runtime.App().headless = true;
}

}  // namespace engine
