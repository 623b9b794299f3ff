// What our agents add on top of dtCrowd: 100 agents chase one moving target
// on a 100 x 100 m mesh with 50 obstacles, once through NavMeshAgents and a
// runtime frame, once through dtCrowd alone on the same mesh and settings.
// The two sides alternate repetition by repetition and are timed in CPU
// time, so a machine busy with other work slows both alike and the ratio
// holds still from run to run. Prints crowd_overhead_ratio=<ours / raw>
// (medians of the repetitions) and its goal line; the goal is 1.2 or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/internal/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/internal/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"

namespace {

using engine::Vector3;

constexpr int kAgents = 100;
constexpr int kObstacles = 50;
constexpr float kFrame = 1.0f / 60.0f;
// Both runs simulate the same ten seconds, so they face the same crowding.
constexpr int kUpdates = 600;
// A raw dtCrowd user re-plans once the target has moved this far.
constexpr float kRawReplanDistance = 1.0f;

struct Placement {
    Vector3 position;
    Vector3 size;
};

// Obstacles on a jittered 10 x 5 grid, the same every run.
std::vector<Placement> ObstaclePlacements() {
    std::vector<Placement> placements;
    unsigned int seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kObstacles; ++i) {
        const float x = -45.0f + 10.0f * static_cast<float>(i % 10) + next() * 4.0f;
        const float z = -40.0f + 20.0f * static_cast<float>(i / 10) + next() * 8.0f;
        placements.push_back({{x, 1.0f, z}, {1.0f + next() * 3.0f, 2.0f, 1.0f + next() * 3.0f}});
    }
    return placements;
}

Vector3 Spawn(int i) {
    // A 10 x 10 block of spots, 9 m apart, offset from the obstacle grid.
    return {-40.5f + 9.0f * static_cast<float>(i % 10), 0.0f, -44.0f + 9.0f * static_cast<float>(i / 10)};
}

Vector3 TargetAt(int update) {
    const float angle = static_cast<float>(update) * kFrame * 0.1f;
    return {30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle)};
}

void BuildLevel() {
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::NavMeshSource>().SetBox({100, 1, 100});
    for (const Placement& p : ObstaclePlacements()) {
        engine::GameObject& crate = engine::GameObject::Create("Crate");
        crate.GetTransform().SetPosition(p.position);
        crate.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle).SetBox(p.size);
    }
}

void CrowdThroughAgents(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    BuildLevel();
    engine::Navigation& navigation = runtime.Module<engine::Navigation>();
    navigation.Bake();
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        Vector3 spot = Spawn(i);
        navigation.SamplePosition(Spawn(i), 5.0f, spot);
        engine::GameObject& zombie = engine::GameObject::Create("Zombie");
        zombie.GetTransform().SetPosition(spot);
        agents.push_back(&zombie.AddComponent<engine::NavMeshAgent>());
    }
    int update = 0;
    for (auto _ : state) {
        const Vector3 target = TargetAt(update++);
        for (engine::NavMeshAgent* agent : agents) agent->SetDestination(target);
        runtime.Frame(kFrame);
    }
    state.counters["agents"] = navigation.CrowdAgentCount();
}

void CrowdRaw(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    BuildLevel();
    engine::Navigation& navigation = runtime.Module<engine::Navigation>();
    navigation.Bake();

    engine::NavMeshGeometry geometry;
    for (const engine::NavMeshSource* source : runtime.FindObjectsOfType<engine::NavMeshSource>()) {
        const size_t before = geometry.indices.size();
        source->AppendWorldTriangles(geometry.vertices, geometry.indices);
        geometry.walkable.insert(geometry.walkable.end(), (geometry.indices.size() - before) / 3,
                                 source->Kind() == engine::NavMeshSourceKind::Walkable);
    }
    engine::NavMeshBakeResult baked = engine::BakeNavMesh(geometry, navigation.Settings(), {});
    auto crowd = engine::NavCrowd::Create(*baked.mesh, 256, navigation.Settings().agentRadius * 2.0f);
    dtCrowd& raw = crowd->Raw();
    const dtCrowdAgentParams params = engine::MakeCrowdAgentParams(0.5f, 2.0f, 3.5f, 8.0f);
    std::vector<int> slots;
    for (int i = 0; i < kAgents; ++i) {
        Vector3 spot = Spawn(i);
        navigation.SamplePosition(Spawn(i), 5.0f, spot);
        slots.push_back(raw.addAgent(engine::recast::Point(spot), &params));
    }

    const dtNavMeshQuery& query = *raw.getNavMeshQuery();
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    std::vector<Vector3> positions(slots.size());
    Vector3 planned{1e9f, 0, 0};
    int update = 0;
    for (auto _ : state) {
        const Vector3 target = TargetAt(update++);
        if (Vector3::Distance(target, planned) > kRawReplanDistance) {
            dtPolyRef polygon = 0;
            float nearest[3];
            query.findNearestPoly(engine::recast::Point(target), extents, raw.getFilter(0), &polygon, nearest);
            for (int slot : slots) raw.requestMoveTarget(slot, polygon, nearest);
            planned = target;
        }
        raw.update(kFrame, nullptr);
        for (size_t i = 0; i < slots.size(); ++i) positions[i] = engine::recast::ToVector(raw.getAgent(slots[i])->npos);
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["agents"] = static_cast<double>(std::count_if(slots.begin(), slots.end(), [](int s) { return s >= 0; }));
}

// Medians of seven repetitions: the machine is often busy with builds.
constexpr int kRepetitions = 7;
constexpr double kGoalRatio = 1.2;

// Keeps every repetition's CPU time per update, by side.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            Samples()[run.run_name.function_name].push_back(seconds * 1e3);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    static std::map<std::string, std::vector<double>>& Samples() {
        static std::map<std::string, std::vector<double>> samples;
        return samples;
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Registered in turns, ours then raw, so the sides alternate as they run.
    for (int rep = 0; rep < kRepetitions; ++rep) {
        benchmark::RegisterBenchmark("CrowdThroughAgents", CrowdThroughAgents)->Iterations(kUpdates)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("CrowdRaw", CrowdRaw)->Iterations(kUpdates)->Unit(benchmark::kMillisecond);
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // On a line of its own: the console reporter leaves a colour reset behind.
    std::printf("\n");
    const auto& samples = RecordingReporter::Samples();
    const auto ours = samples.find("CrowdThroughAgents");
    const auto raw = samples.find("CrowdRaw");
    if (ours != samples.end() && raw != samples.end()) {
        const double ratio = Median(ours->second) / std::max(Median(raw->second), 1e-9);
        std::printf("crowd_ms_per_update ours=%.4f raw=%.4f\n", Median(ours->second), Median(raw->second));
        std::printf("crowd_overhead_ratio=%.3f\n", ratio);
        std::printf("goal crowd_overhead_ratio %.3f %.3f %s\n", ratio, kGoalRatio, ratio <= kGoalRatio ? "met" : "missed");
    }
    return 0;
}
