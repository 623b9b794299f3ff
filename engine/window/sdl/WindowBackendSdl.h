// The SDL2 window with an OpenGL 3.3 core context, current from Open on.
// Its input backend is SDL's (InputBackendSdl), which hands the window's own
// events back here; without it PumpEvents answers them.
#pragma once

#include <SDL.h>

#include "engine/window/WindowBackend.h"

namespace engine {

class WindowBackendSdl final : public WindowBackend {
public:
    WindowBackendSdl() = default;
    ~WindowBackendSdl() override { Close(); }
    WindowBackendSdl(const WindowBackendSdl&) = delete;
    WindowBackendSdl& operator=(const WindowBackendSdl&) = delete;

    std::string_view Name() const override { return "sdl"; }
    bool IsHeadless() const override { return false; }
    bool Open(const WindowSettings& settings) override;
    void Close() override;
    bool DrawableSize(int& width, int& height) const override;
    std::optional<RefreshRate> DisplayRefreshRate() const override;
    std::unique_ptr<InputBackend> MakeInputBackend(std::string_view name, const MouseLookSettings& mouseLook) override;
    void PumpEvents() override;
    void Present() override;
    double Now() const override;
    void Sleep(double seconds) override;
    void* NativeHandle() const override { return m_Window; }
    std::string_view DriverName() const override;

private:
    void OnSdlEvent(const SDL_Event& event);

    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
};

}  // namespace engine
