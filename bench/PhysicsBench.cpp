// Physics costs against raw Bullet, printed in one run:
//   - raycasts through Physics::Raycast against the same rays through raw
//     Bullet on the same world of 1,000 static boxes;
//   - physics steps of 10, 200 and 1,000 bodies (boxes and spheres, none
//     touching another at the start) while they fall and once they rest on
//     the floor: our step (PhysicsWorld::OnFixedStep: syncing poses, the
//     Bullet step, writing poses back, contact callbacks) against Bullet's
//     own stepSimulation on a second copy of the same world, built the same
//     way, whose Transforms are never read or written.
// Each row is warmed up first (the falling rows a few steps, the resting
// rows until the pile has settled and gone to sleep) and the two sides
// alternate repetition by repetition, timed in CPU time, so a busy machine
// slows both alike. Goal: ours at most 1.3 times raw in every row.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr double kGoalRatio = 1.3;
constexpr int kRepetitions = 5;

// ---- raycasts ---------------------------------------------------------------

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

constexpr float kRayLength = 60.0f;

// 1,000 boxes of varied size on a 10 x 10 x 10 grid 4 m apart, and a fixed
// set of rays through the grid.
struct BoxField {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::vector<Ray> rays;

    BoxField() {
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                for (int z = 0; z < 10; ++z) {
                    GameObject& box = GameObject::Create("Box");
                    box.GetTransform().SetPosition({x * 4.0f, y * 4.0f, z * 4.0f});
                    box.GetTransform().SetEulerAngles({next() * 90, next() * 90, 0});
                    box.AddComponent<BoxCollider>().SetSize({0.5f + next() * 2, 0.5f + next() * 2, 0.5f + next() * 2});
                }
            }
        }
        for (int i = 0; i < 512; ++i) {
            const Vector3 origin(next() * 36, next() * 36, next() * 36);
            const Vector3 direction = Vector3(next() - 0.5f, next() - 0.5f, next() - 0.5f).Normalized();
            rays.push_back({origin, direction == Vector3::Zero() ? Vector3::Forward() : direction});
        }
        Physics::SyncTransforms();
    }
};

BoxField& Field() {
    static BoxField field;
    return field;
}

void RaycastEngine(benchmark::State& state) {
    BoxField& field = Field();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = field.rays[i++ % field.rays.size()];
        RaycastHit hit;
        hits += Physics::Raycast(ray.origin, ray.direction, hit, kRayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void RaycastBullet(benchmark::State& state) {
    BoxField& field = Field();
    btCollisionWorld& world = field.runtime->Module<PhysicsWorld>().BulletWorld();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = field.rays[i++ % field.rays.size()];
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        const Vector3 end = ray.origin + ray.direction * kRayLength;
        const btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        // The same ray test our queries ask for.
        callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world.rayTest(from, to, callback);
        hits += callback.hasHit();
        benchmark::DoNotOptimize(callback.m_hitPointWorld);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

// ---- steps ------------------------------------------------------------------

enum class Phase { Falling, Resting };
enum class Side { Ours, Raw };

// Bodies on a square grid 1.6 m apart (the shapes are 1 m across), one
// layer, over a floor wide enough for 1,000 of them. Falling bodies start
// 20 m up, which leaves about 100 steps of free fall.
void BuildPile(int bodies, Phase phase) {
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({120, 1, 120});
    int side = 1;
    while (side * side < bodies) ++side;
    const float height = phase == Phase::Falling ? 20.0f : 0.5f;
    for (int i = 0; i < bodies; ++i) {
        GameObject& body = GameObject::Create("Body");
        const float x = (static_cast<float>(i % side) - side * 0.5f) * 1.6f;
        const float z = (static_cast<float>(i / side) - side * 0.5f) * 1.6f;
        body.GetTransform().SetPosition({x, height, z});
        if (i % 2 == 0) {
            body.AddComponent<BoxCollider>();
        } else {
            body.AddComponent<SphereCollider>();
        }
        body.AddComponent<Rigidbody>();
    }
}

int WarmUpSteps(Phase phase) { return phase == Phase::Falling ? 5 : 300; }
int TimedSteps(Phase phase) { return phase == Phase::Falling ? 50 : 100; }

void StepRow(benchmark::State& state, int bodies, Phase phase, Side side) {
    Runtime runtime;
    BuildPile(bodies, phase);
    PhysicsWorld& world = runtime.Module<PhysicsWorld>();
    // Both sides warm up through our step, so they time the same pile.
    for (int i = 0; i < WarmUpSteps(phase); ++i) world.OnFixedStep(Time::FixedDeltaTime);
    // The world PhysicsWorld steps is a dynamics world.
    auto& bullet = static_cast<btDiscreteDynamicsWorld&>(world.BulletWorld());
    for (auto _ : state) {
        if (side == Side::Ours) {
            world.OnFixedStep(Time::FixedDeltaTime);
        } else {
            bullet.stepSimulation(Time::FixedDeltaTime, 0, Time::FixedDeltaTime);
        }
    }
    int awake = 0;
    for (int i = 0; i < bullet.getNumCollisionObjects(); ++i) awake += bullet.getCollisionObjectArray()[i]->isActive();
    state.counters["awake"] = awake;
}

std::string RowName(int bodies, Phase phase) {
    return std::string(phase == Phase::Falling ? "falling" : "resting") + "_" + std::to_string(bodies);
}

// CPU seconds per iteration of every repetition, by benchmark name.
std::map<std::string, std::vector<double>>& Samples() {
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            Samples()[run.run_name.function_name].push_back(run.cpu_accumulated_time /
                                                            static_cast<double>(run.iterations));
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintGoal(const std::string& name, double value, double limit) {
    std::printf("goal %s %.3f %.3f %s\n", name.c_str(), value, limit, value <= limit ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    benchmark::RegisterBenchmark("RaycastEngine", RaycastEngine);
    benchmark::RegisterBenchmark("RaycastBullet", RaycastBullet);
    const int counts[] = {10, 200, 1000};
    // Registered rep by rep, ours then raw, so they alternate when run.
    for (Phase phase : {Phase::Falling, Phase::Resting}) {
        for (int bodies : counts) {
            for (int rep = 0; rep < kRepetitions; ++rep) {
                for (Side side : {Side::Ours, Side::Raw}) {
                    const std::string name = "Step_" + RowName(bodies, phase) + (side == Side::Ours ? "_ours" : "_raw");
                    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { StepRow(s, bodies, phase, side); })
                        ->Iterations(TimedSteps(phase))
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }

    // Build the field and warm the caches first, so neither raycast run pays
    // for being first.
    for (const Ray& ray : Field().rays) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(ray.origin, ray.direction, hit, kRayLength));
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& samples = Samples();
    auto median = [&](const std::string& name) {
        const auto it = samples.find(name);
        return it == samples.end() ? 0.0 : Median(it->second);
    };
    // On a line of its own: the console reporter leaves a colour reset behind.
    std::printf("\n");
    std::vector<std::pair<std::string, double>> goals;
    if (median("RaycastBullet") > 0.0) goals.emplace_back("raycast_overhead_ratio", median("RaycastEngine") / median("RaycastBullet"));
    for (Phase phase : {Phase::Falling, Phase::Resting}) {
        for (int bodies : counts) {
            const std::string row = RowName(bodies, phase);
            const double ours = median("Step_" + row + "_ours");
            const double raw = median("Step_" + row + "_raw");
            if (ours <= 0.0 || raw <= 0.0) continue;
            std::printf("step_ms_%s ours=%.4f raw=%.4f\n", row.c_str(), ours * 1e3, raw * 1e3);
            goals.emplace_back("step_overhead_ratio_" + row, ours / raw);
        }
    }
    for (const auto& [name, ratio] : goals) PrintGoal(name, ratio, kGoalRatio);
    // The field's runtime goes with the process; release it before statics die.
    Field().runtime.reset();
    return 0;
}
