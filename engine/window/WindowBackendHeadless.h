// The window that shows nothing: it keeps the size it was opened with, a real
// clock and the count of frames presented, reads no device, and draws,
// reads and plays through the headless twins.
#pragma once

#include "engine/window/WindowBackend.h"

namespace engine {

class WindowBackendHeadless final : public WindowBackend {
public:
    std::string_view Name() const override { return "headless"; }
    bool IsHeadless() const override { return true; }
    bool Open(const WindowSettings& settings) override;
    void Close() override { m_Open = false; }
    bool DrawableSize(int& width, int& height) const override;
    std::unique_ptr<InputBackend> MakeInputBackend(std::string_view name, const MouseLookSettings& mouseLook) override;
    void Present() override { ++m_FramesPresented; }
    double Now() const override;
    void Sleep(double seconds) override;

    long long FramesPresented() const { return m_FramesPresented; }

private:
    bool m_Open = false;
    int m_Width = 0;
    int m_Height = 0;
    long long m_FramesPresented = 0;
};

}  // namespace engine
