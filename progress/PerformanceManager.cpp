#include "progress/PerformanceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "progress/PersistentInstance.h"

namespace Kestrel {

PerformanceManager* PerformanceManager::Instance() { return PersistentInstance<PerformanceManager>::Get(); }

void PerformanceManager::Awake() { m_IsCopy = !PersistentInstance<PerformanceManager>::Claim(*this); }

void PerformanceManager::Start() {
    if (!m_IsCopy) ApplyFrameRate();
}

void PerformanceManager::OnDestroy() { PersistentInstance<PerformanceManager>::Release(*this); }

void PerformanceManager::ApplyFrameRate() {
    const int memory = engine::Application::SystemMemoryMB();
    const int target = TargetFrameRateFor(GetRefreshRate(memory), memory);
    engine::Application::SetTargetFrameRate(target);
    engine::Log::Info("{}: target frame rate {} ({} MB of memory)", Name(), target, memory);
}

double PerformanceManager::GetRefreshRate(int memoryMb) const {
    // The engine reports the display's rate only as an exact ratio, so there
    // is no separate whole-number reading to fall back on.
    if (const std::optional<engine::RefreshRate> rate = engine::Application::DisplayRefreshRate()) {
        const double hz = rate->Value();
        if (std::isfinite(hz) && hz > 0.0) return hz;
    }
    return IsHighMemory(memoryMb) ? HighMemoryFrameRateCap : LowMemoryFrameRateCap;
}

int PerformanceManager::TargetFrameRateFor(double refreshRate, int memoryMb) const {
    const int cap = IsHighMemory(memoryMb) ? HighMemoryFrameRateCap : LowMemoryFrameRateCap;
    // Capping before rounding keeps absurd readings inside int range; no
    // rate above the cap can round below it.
    const double bounded = std::clamp(refreshRate, 0.0, static_cast<double>(cap));
    return std::min(RoundHalfToEven(bounded), cap);
}

int PerformanceManager::RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    // Under the default rounding mode (to nearest), nearbyint rounds halves to
    // even, as engine::Mathf::RoundToInt does for floats.
    constexpr double highest = std::numeric_limits<int>::max();
    constexpr double lowest = std::numeric_limits<int>::min();
    return static_cast<int>(std::clamp(std::nearbyint(value), lowest, highest));
}

}  // namespace Kestrel
