#include "engine/window/Window.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/InputBackendSdl.h"
#include "engine/log/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/RenderBackendOpenGL.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Real frame times longer than this (a breakpoint, a dragged window) are cut
// short, so the game does not leap.
constexpr float LongestFrame = 0.25f;

SDL_Window* CreateSdlWindow(const WindowSettings& settings) {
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

Window* Window::TryOpen(Runtime& runtime, const WindowSettings& settings) {
    if (Window* open = runtime.FindModule<Window>()) return open;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info("No display ({}); running headless", SDL_GetError());
        return nullptr;
    }
    static const bool pinned = PinVideoDriver();
    (void)pinned;
    SDL_Window* sdlWindow = CreateSdlWindow(settings);
    SDL_GLContext context = sdlWindow ? SDL_GL_CreateContext(sdlWindow) : nullptr;
    auto renderer = std::make_unique<RenderBackendOpenGL>();
    if (!context || SDL_GL_MakeCurrent(sdlWindow, context) != 0 || !renderer->Initialize(settings.fontPath)) {
        Log::Warning("Cannot open an OpenGL 3.3 window ({}); running headless", SDL_GetError());
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (sdlWindow) SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Adaptive sync where the driver has it, plain sync where not.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);

    // Every module the window feeds exists before it, so it shuts down first.
    runtime.Module<RenderWorld>();
    runtime.Module<InputSystem>();
    runtime.Module<UiSystem>();
    if (settings.audio) runtime.Module<AudioSystem>();
    std::unique_ptr<Window> window(new Window(runtime, sdlWindow, context));
    window->InstallBackends(settings, std::move(renderer));
    Window* raw = window.get();
    runtime.InstallModule(std::move(window));
    Log::Info("Window open: {} x {} pixels on '{}'", raw->m_Width, raw->m_Height, SDL_GetCurrentVideoDriver());
    return raw;
}

Window::Window(Runtime& runtime, SDL_Window* window, SDL_GLContext context)
    : m_Runtime(runtime), m_Window(window), m_Context(context) {}

Window::~Window() { Close(); }

void Window::InstallBackends(const WindowSettings& settings, std::unique_ptr<RenderBackendOpenGL> renderer) {
    ApplicationState& app = m_Runtime.App();
    app.headless = false;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(m_Window, &mode) == 0 && mode.refresh_rate > 0) {
        app.refreshRate = RefreshRate{static_cast<std::uint32_t>(mode.refresh_rate), 1};
    }
    SyncScreenSize();

    m_Runtime.Module<RenderWorld>().SetBackend(std::move(renderer));
    auto input = std::make_unique<InputBackendSdl>(m_Window, settings.mouseLook);
    input->SetWindowEventHandler([this](const SDL_Event& event) { OnWindowEvent(event); });
    m_Runtime.Module<InputSystem>().SetBackend(std::move(input));
    if (settings.audio) m_Runtime.Module<AudioSystem>().SetBackend(MakeAudioBackend("sdl"));
}

RenderBackendOpenGL* Window::Renderer() const {
    auto* world = m_Runtime.FindModule<RenderWorld>();
    return world ? dynamic_cast<RenderBackendOpenGL*>(&world->Backend()) : nullptr;
}

InputBackendSdl* Window::SdlInput() const {
    auto* input = m_Runtime.FindModule<InputSystem>();
    return input ? dynamic_cast<InputBackendSdl*>(&input->Backend()) : nullptr;
}


void Window::RequestScreenshot(std::string path, double gameTime) { m_Screenshot = PendingShot{std::move(path), gameTime}; }

void Window::SyncScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    if (width <= 0 || height <= 0) return;  // minimised: keep the last size
    m_Width = width;
    m_Height = height;
    ApplicationState& app = m_Runtime.App();
    app.screenWidth = width;
    app.screenHeight = height;
}

void Window::OnWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_Runtime.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: m_Runtime.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: m_Runtime.SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: m_Runtime.SendApplicationPause(false); break;
        default: break;
    }
}

void Window::OnFrameEnd() {
    if (!m_Window) return;
    if (!SdlInput()) {
        // Someone else reads input: still answer the window, or it hangs.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) OnWindowEvent(event);
        }
    }
    SyncScreenSize();
    const std::uint64_t started = SDL_GetPerformanceCounter();
    if (RenderBackendOpenGL* renderer = Renderer()) renderer->Draw(m_Runtime.FindModule<UiSystem>(), m_Width, m_Height);
    TakeDueCaptures();
    SDL_GL_SwapWindow(m_Window);
    m_LastDrawSeconds = static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::TakeDueCaptures() {
    // The time this frame's updates read; a tiny slack absorbs float drift in the clock.
    const bool shotDue = m_Screenshot && m_Runtime.GetClock().time + 1e-6 >= m_Screenshot->gameTime;
    if (!shotDue && !m_CaptureNext) return;
    RenderBackendOpenGL* renderer = Renderer();
    if (!renderer) return;
    m_Capture.width = m_Width;
    m_Capture.height = m_Height;
    m_Capture.rgba = renderer->ReadPixels(m_Width, m_Height);
    m_CaptureNext = false;
    if (!shotDue) return;
    if (WritePng(m_Capture, m_Screenshot->path)) {
        ++m_ScreenshotsWritten;
        Log::Info("Screenshot of game time {:.2f} s written to '{}'", m_Runtime.GetClock().time, m_Screenshot->path);
    }
    m_Screenshot.reset();
}

float Window::WaitForNextFrame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    auto elapsed = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - m_LastFrameCounter) / static_cast<double>(frequency);
    };
    if (m_LastFrameCounter == 0) {
        m_LastFrameCounter = SDL_GetPerformanceCounter();
        return 0.0f;
    }
    const int target = Application::TargetFrameRate();
    if (target > 0) {
        const double period = 1.0 / target;
        while (elapsed() < period) {
            const double left = period - elapsed();
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
        }
    }
    const double seconds = elapsed();
    m_LastFrameCounter = SDL_GetPerformanceCounter();
    return std::min(static_cast<float>(seconds), LongestFrame);
}

void Window::OnShutdown() { Close(); }

void Window::Close() {
    if (!m_Window) return;
    // The drawing backend frees its GPU objects while the context still exists.
    if (auto* world = m_Runtime.FindModule<RenderWorld>(); world && Renderer()) world->SetBackend(nullptr);
    if (auto* input = m_Runtime.FindModule<InputSystem>(); input && SdlInput()) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        input->SetBackend(nullptr);
    }
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    m_Context = nullptr;
    m_Window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_Runtime.App().headless = true;
}

}  // namespace engine
