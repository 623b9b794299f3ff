// The application and device facts that game code reads or sets: quitting,
// URLs, frame rate, screen sleep, screen size, memory, refresh rate, vibration.
// Every value is plain state here so tests can inject it; the window backend
// fills in the real screen size and refresh rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
};

struct ApplicationState {
    bool quitRequested = false;
    int targetFrameRate = -1;
    // Seconds before the screen dims; NeverSleep keeps it awake.
    int sleepTimeout = -2;
    int screenWidth = 1280;
    int screenHeight = 720;
    int systemMemoryMB = 8192;
    // Empty when the display does not say.
    std::optional<RefreshRate> refreshRate = RefreshRate{60, 1};
    bool headless = true;
    std::string persistentDataPath;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool paused = false;
    bool focused = true;
};

class Application {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static ApplicationState& State();
    static void Quit();
    static bool IsQuitRequested();
    // Logged (and recorded); a headless run opens nothing.
    static void OpenURL(const std::string& url);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    static int ScreenWidth();
    static int ScreenHeight();
    static int SystemMemoryMB();
    static std::optional<RefreshRate> DisplayRefreshRate();
    static void Vibrate();
    static bool IsHeadless();
    // The per-user folder for saved files; always set before scenes load.
    static const std::string& PersistentDataPath();
};

}  // namespace engine
