/*
 * Stands in for a display with a stored size, a steady clock and a frame counter, so a frame loop
 * can run and pace itself without one.
 */
#include "engine/window/WindowBackendHeadless.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/InputBackendHeadless.h"
#include "engine/log/Log.h"
#include "engine/window/WindowSettings.h"

namespace engine {

bool WindowBackendHeadless::Open(const WindowSettings& settings) {
    // At least one pixel each way: a width of 0 or -5 becomes 1, so DrawableSize gives no zero to
    // divide by.
    m_Width = std::max(settings.width, 1);
    m_Height = std::max(settings.height, 1);
    m_Open = true;
    return true;
}

bool WindowBackendHeadless::DrawableSize(int& width, int& height) const {
    if (!m_Open) return false;
    width = m_Width;
    height = m_Height;
    return true;
}

std::unique_ptr<InputBackend> WindowBackendHeadless::MakeInputBackend(std::string_view name,
                                                                      const MouseLookSettings& /*mouseLook*/) {
    if (name != "headless") Log::Warning("A headless window reads no '{}' input; input stays headless", name);
    return std::make_unique<InputBackendHeadless>();
}

double WindowBackendHeadless::Now() const {
    // The steady clock never jumps back, but its starting point is arbitrary: only differences
    // between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WindowBackendHeadless::Sleep(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
