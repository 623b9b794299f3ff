// Sets the game's target frame rate from the display's refresh rate, capped
// by how much memory the device has: phones with plenty run up to 120 frames
// a second, the others up to 60. Scene-spanning (PersistentInstance).
#pragma once

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Component.h"

namespace Kestrel {

class PerformanceManager final : public engine::Behaviour {
public:
    struct PerformanceSettings {
        // Devices with more memory than this (in MB) count as high-end.
        int highMemoryMb = 5000;
    };

    static constexpr int HighMemoryFrameRateCap = 120;
    static constexpr int LowMemoryFrameRateCap = 60;

    static PerformanceManager* Instance();

    PerformanceSettings& Settings() { return m_Settings; }
    const PerformanceSettings& Settings() const { return m_Settings; }

    // Sets the target frame rate from the display and the system memory.
    void ApplyFrameRate();
    // The display's refresh rate in Hz; when the display does not say, the
    // cap that fits a device with `memoryMb`.
    double GetRefreshRate(int memoryMb) const;

    // The frame rate a display at `refreshRate` Hz gets on a device with
    // `memoryMb`: the rate rounded (halves to even), then capped.
    int TargetFrameRateFor(double refreshRate, int memoryMb) const;
    static int RoundHalfToEven(double value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsHighMemory(int memoryMb) const { return memoryMb > m_Settings.highMemoryMb; }

    PerformanceSettings m_Settings;
    bool m_IsCopy = false;
};

}  // namespace Kestrel
