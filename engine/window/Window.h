// The game window, a runtime module over a window backend chosen by name
// (WindowSettings::backends): the SDL2 window with an OpenGL 3.3 context, or
// the headless twin that shows nothing. Opening it puts the other backends
// in place by their names too - drawing in the RenderWorld, input in the
// InputSystem, sound in the AudioSystem - and, unless the window is the
// twin, makes the run windowed (Application::IsHeadless() false, the screen
// size the window's). Without a display TryOpen answers null and touches
// nothing, so the run stays headless.
//
// At the end of each frame (after every module has drawn) the window paints
// the frame and the interface, takes a screenshot or capture that is due,
// and presents. A resize changes the screen size that the interface and the
// cameras read from the next frame.
//
//   if (engine::Window* window = engine::Window::TryOpen(runtime, settings)) {
//       window->RequestScreenshot("shot.png", 2.0);
//       while (!engine::Application::IsQuitRequested()) runtime.Frame(window->WaitForNextFrame());
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/WindowBackend.h"
#include "engine/window/WindowSettings.h"

struct SDL_Window;

namespace engine {

class Runtime;
class RenderBackendOpenGL;
class RenderBackend;

class Window final : public RuntimeModule {
public:
    // The runtime owns the window; null (logged) when it cannot open. A
    // second call answers the window already open.
    static Window* TryOpen(Runtime& runtime, const WindowSettings& settings = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Writes the first frame whose game time has reached `gameTime` to `path`
    // as a PNG; the run goes on. A later request replaces an unfinished one.
    void RequestScreenshot(std::string path, double gameTime);
    bool IsScreenshotPending() const { return m_Screenshot.has_value(); }
    int ScreenshotsWritten() const { return m_ScreenshotsWritten; }

    // Keeps the pixels of the next frame drawn (tests, benchmarks).
    void CaptureNextFrame() { m_CaptureNext = true; }
    const FrameCapture& LastCapture() const { return m_Capture; }

    // Real seconds since the previous call (0 on the first), after waiting
    // out Application::TargetFrameRate() when one is set.
    float WaitForNextFrame();

    // Drawable size in pixels.
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // The SDL window, null for the headless twin.
    SDL_Window* NativeHandle() const { return static_cast<SDL_Window*>(m_Backend->NativeHandle()); }
    const WindowBackend& Backend() const { return *m_Backend; }
    bool IsHeadless() const { return m_Backend->IsHeadless(); }
    // The RenderWorld's backend when it is an OpenGL one, else null.
    RenderBackendOpenGL* Renderer() const;
    // Real seconds the last frame took to paint and present (with a software
    // renderer most of the painting happens in the present).
    double LastDrawSeconds() const { return m_LastDrawSeconds; }

    void OnFrameEnd() override;
    void OnShutdown() override;

private:
    struct PendingShot {
        std::string path;
        double gameTime = 0.0;
    };

    Window(Runtime& runtime, std::unique_ptr<WindowBackend> backend);
    void InstallBackends(const WindowSettings& settings, std::unique_ptr<RenderBackend> renderer);
    void OnWindowEvent(WindowEvent event);
    void SyncScreenSize();
    void TakeDueCaptures();
    // Whether the input system still reads through the backend this window put there.
    bool ReadsOwnInput() const;
    bool DrawsOwnFrames() const;
    void Close();

    Runtime& m_Runtime;
    std::unique_ptr<WindowBackend> m_Backend;
    bool m_Open = false;
    const void* m_Input = nullptr;     // identity only: the input backend installed here
    const void* m_Renderer = nullptr;  // and the drawing one
    int m_Width = 0;
    int m_Height = 0;
    std::optional<PendingShot> m_Screenshot;
    int m_ScreenshotsWritten = 0;
    bool m_CaptureNext = false;
    FrameCapture m_Capture;
    std::optional<double> m_LastFrameTime;
    double m_LastDrawSeconds = 0.0;
};

}  // namespace engine
