// One frame of the first chapter with 10, 30 and 100 zombies chasing the
// player over the navigation mesh (the crowd, their animators, voices and
// health bars, the physics step, the player's rig and the interface). A
// frame of 0.02 s runs exactly one physics step. Times are per frame, in
// microseconds; the goal for 30 zombies is 1 ms in the release build.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/scenes/ChapterScene.h"
#include "content/zombies/ZombieTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Template.h"
#include "level/EnemyAIzombie.h"
#include "level/GameController.h"

namespace {

constexpr float kFrame = 0.02f;

void ChapterFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    Kestrel::Content::BuildChapter(0);
    // Only the zombies placed here: the level's own waves stay closed.
    if (auto* game = runtime.FindObjectOfType<Kestrel::GameController>(true)) {
        game->ObjectsToActiveOnStart.clear();
        game->Levels.clear();
    }
    const auto zombie = Kestrel::Content::ZombieTemplate();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // A ring 10 to 20 m out, so they keep walking for the whole run.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float radius = 10.0f + 10.0f * static_cast<float>(i % 7) / 7.0f;
        engine::Instantiate(*zombie, {std::sin(angle) * radius, 0.0f, -8.0f + std::cos(angle) * radius},
                            engine::Quaternion::Identity());
    }
    runtime.Frame(kFrame);
    for (auto* ai : runtime.FindObjectsOfType<Kestrel::EnemyAIzombie>()) {
        // They may reach the player; a dead player would stop the clock under the failed panel.
        ai->do_damage = 0.0f;
    }
    runtime.AdvanceSeconds(0.5f, kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
    state.SetLabel(std::to_string(count) + " zombies chasing, 1 physics step per frame");
}
BENCHMARK(ChapterFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
