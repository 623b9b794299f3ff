// One frame of the sandbox with the player and 50 target dummies: a frame
// of 0.02 s, so exactly one physics step runs in each, as at 50 frames a
// second. Times are per frame, in microseconds.
#include <benchmark/benchmark.h>

#include "content/scenes/SandboxScene.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr int kDummies = 50;

void SandboxFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    Kestrel::Content::SandboxOptions options;
    options.Dummies = kDummies;
    Kestrel::Content::BuildSandbox(options);
    // Past the first touch-down and the wake-up of every pooled effect used so far.
    runtime.AdvanceSeconds(1.0f, kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
    state.SetLabel("player + 50 dummies, 1 physics step per frame");
}
BENCHMARK(SandboxFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
