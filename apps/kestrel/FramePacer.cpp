#include "apps/kestrel/FramePacer.h"

#include <thread>

namespace Kestrel::App {
namespace {

// A run that fell this far behind (a stopped process, a slow machine) starts
// over from now rather than racing to catch up.
constexpr int MostFramesBehind = 10;

}  // namespace

void FramePacer::WaitForNextFrame() {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_FrameTime));
    const Clock::time_point now = Clock::now();
    if (!m_Started || now - m_Due > step * MostFramesBehind) {
        m_Started = true;
        m_Due = now + step;
        return;
    }
    if (now < m_Due) std::this_thread::sleep_until(m_Due);
    m_Due += step;
}

}  // namespace Kestrel::App
