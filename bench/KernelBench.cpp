// The kernel's per-component cost: one frame with 10,000 stepped components.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

// Does next to nothing in Update, so the frame time is mostly the kernel's own work of reaching
// each component.
struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void FrameStepPerComponent(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("Ticker").AddComponent<Ticker>();
    // One frame outside the timed loop, so whatever the components' first frame costs is not
    // measured. The counter then divides the loop's time by components times iterations: 10,000
    // components at 50 microseconds a frame give 5 ns.
    runtime.Frame(1.0f / 60.0f);
    for (auto _ : state) runtime.Frame(1.0f / 60.0f);
    // Per component per frame, in nanoseconds.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameStepPerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
