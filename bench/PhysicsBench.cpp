// Physics costs, printed in one run:
//   - raycasts through Physics::Raycast against the same rays through raw
//     Bullet on the same world of 1,000 static boxes, and their ratio as
//     `raycast_overhead_ratio=<x>` (goal: 1.3 or less);
//   - milliseconds per physics step for 200 dynamic bodies falling onto a
//     floor and piling up, as `physics_step_ms_200_bodies=<x>`.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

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
BENCHMARK(RaycastEngine);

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
BENCHMARK(RaycastBullet);

void Step200Bodies(benchmark::State& state) {
    Runtime runtime;
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({60, 1, 60});
    for (int i = 0; i < 200; ++i) {
        GameObject& body = GameObject::Create("Body");
        body.GetTransform().SetPosition({(i % 10) * 1.1f - 5.0f, 1.0f + (i / 100) * 1.2f + (i % 7) * 0.3f,
                                         ((i / 10) % 10) * 1.1f - 5.0f});
        if (i % 2 == 0) {
            body.AddComponent<BoxCollider>();
        } else {
            body.AddComponent<SphereCollider>();
        }
        body.AddComponent<Rigidbody>();
    }
    PhysicsWorld& world = runtime.Module<PhysicsWorld>();
    for (auto _ : state) world.OnFixedStep(Time::FixedDeltaTime);
    state.SetItemsProcessed(state.iterations());
}
// 300 steps: six seconds of falling, colliding and settling.
BENCHMARK(Step200Bodies)->Iterations(300)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so main can print the summary lines.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> secondsPerIteration;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    // Build the field and warm the caches first, so neither raycast run pays
    // for being first.
    for (const Ray& ray : Field().rays) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(ray.origin, ray.direction, hit, kRayLength));
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.secondsPerIteration;
    if (times.count("RaycastEngine") && times.count("RaycastBullet")) {
        std::printf("raycast_overhead_ratio=%.3f\n", times.at("RaycastEngine") / times.at("RaycastBullet"));
    }
    for (const auto& [name, seconds] : times) {
        if (name.rfind("Step200Bodies", 0) == 0) std::printf("physics_step_ms_200_bodies=%.3f\n", seconds * 1000.0);
    }
    benchmark::Shutdown();
    // The field's runtime goes with the process; release it before statics die.
    Field().runtime.reset();
    return 0;
}
