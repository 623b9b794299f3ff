// Paces a run that steps by a fixed frame time to the real clock: each frame
// waits until real time has caught up with the frames already run, so a
// headless run without an end plays at the speed a window would, instead of
// spinning a core through hours of game time. Frames stay exactly the fixed
// length, so the run is the same as an unpaced one, only slower.
#pragma once

#include <chrono>

namespace Kestrel::App {

class FramePacer {
public:
    explicit FramePacer(float frameTime) : m_FrameTime(frameTime) {}

    // Sleeps until the next frame is due.
    void WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    float m_FrameTime;
    bool m_Started = false;
    Clock::time_point m_Due;
};

}  // namespace Kestrel::App
