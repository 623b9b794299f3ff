// The sandbox drawn in a real window, a baseline for later (not a gate):
// frames per second of whole frames (game, drawing and presenting) as
// `fps`, and the share of each frame spent painting it as `draw_share`.
// Under Xvfb it draws to the virtual display; without any display it uses
// SDL's offscreen driver. Either way the drawing is Mesa's llvmpipe on the CPU.
// The program prints which video driver drew; with the offscreen driver and
// no display nothing is shown, so the figure is only the rate at which
// frames are handed to OpenGL and it says so.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/scenes/SandboxScene.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/window/Window.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

std::string& DriverUsed() {
    static std::string driver;
    return driver;
}

void SandboxFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    engine::WindowSettings settings;
    settings.width = static_cast<int>(state.range(0));
    settings.height = static_cast<int>(state.range(1));
    settings.vsync = false;
    settings.audio = false;
    engine::Window* window = engine::Window::TryOpen(runtime, settings);
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 window on this machine");
        return;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver()) DriverUsed() = driver;
    Kestrel::Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneImmediately(Kestrel::Content::SandboxSceneIndex);
    runtime.AdvanceSeconds(0.5f, kFrameTime);  // settle, and upload every mesh once

    double frameSeconds = 0.0;
    double drawSeconds = 0.0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        runtime.Frame(kFrameTime);
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        drawSeconds += window->LastDrawSeconds();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_share"] = frameSeconds > 0.0 ? drawSeconds / frameSeconds : 0.0;
}
BENCHMARK(SandboxFrame)->Args({1280, 720})->Args({640, 360})->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // On a line of its own: the console reporter leaves a colour reset behind.
    std::printf("\n");
    if (DriverUsed().empty()) {
        std::printf("video_driver=none (no window opened)\n");
    } else if (DriverUsed() == "offscreen" && !std::getenv("DISPLAY")) {
        std::printf("video_driver=offscreen: no display, so fps is only the rate frames are submitted, not shown\n");
    } else {
        std::printf("video_driver=%s\n", DriverUsed().c_str());
    }
    return 0;
}
