// One headless frame of the sandbox with the player and 10, 50 or 200 target
// dummies, so the growth with the work shows: a frame of 0.02 s, so exactly
// one physics step runs in each, as at 50 frames a second. Times are per
// frame, in microseconds. As in the headless game, nothing looks at the
// frames, so no render list is built (cameras still mark what they see).
//
// The goal: the 50-dummy frame costs at most half of what it cost before
// poses were cached and lookups made cheap (kBefore50, measured on this
// machine with the same program built from that commit).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "content/scenes/SandboxScene.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/RenderWorld.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr double kBefore50 = 269.0;  // microseconds per frame

std::map<int, double>& MicrosecondsPerFrame() {
    static std::map<int, double> results;
    return results;
}

void SandboxFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    static_cast<engine::RenderBackendHeadless&>(runtime.Module<engine::RenderWorld>().Backend()).SetKeepsFrames(false);
    Kestrel::Content::SandboxOptions options;
    options.Dummies = static_cast<int>(state.range(0));
    Kestrel::Content::BuildSandbox(options);
    // Past the first touch-down and the wake-up of every pooled effect used so far.
    runtime.AdvanceSeconds(1.0f, kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
    state.counters["dummies"] = static_cast<double>(options.Dummies);
}
BENCHMARK(SandboxFrame)->Arg(10)->Arg(50)->Arg(200)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            const int dummies = static_cast<int>(run.counters.count("dummies") ? run.counters.at("dummies").value : 0);
            MicrosecondsPerFrame()[dummies] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // On a line of its own: the console reporter leaves a colour reset behind.
    std::printf("\n");
    for (const auto& [dummies, micros] : MicrosecondsPerFrame()) {
        std::printf("sandbox_frame_us_%d_dummies=%.1f\n", dummies, micros);
    }
    if (const auto it = MicrosecondsPerFrame().find(50); it != MicrosecondsPerFrame().end()) {
        const double limit = kBefore50 * 0.5;
        std::printf("goal sandbox_frame_us_50_dummies %.1f %.1f %s\n", it->second, limit,
                    it->second <= limit ? "met" : "missed");
    }
    return 0;
}
