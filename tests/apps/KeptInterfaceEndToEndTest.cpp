// A level played to its end by the test's hunter, with the interface's kept
// lists and layout checked before every frame: zombies' health bars are hit
// and go with their zombies, the results panel comes up, and at every point
// the lists are what a walk from scratch gives and layout has nothing to do.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/ui/UiSystem.h"
#include "tests/apps/GameRun.h"
#include "tests/apps/PlayedRun.h"
#include "tests/apps/ZombieHunter.h"
#include "tests/engine/ui/DrawListCheck.h"

namespace {

class KeptInterfaceEndToEnd : public Kestrel::Testing::GameRunTest {};

// Checks right after the interface has drawn each frame (installed after it,
// so its hook runs later), until the first difference.
struct KeptChecker final : engine::RuntimeModule {
    explicit KeptChecker(engine::Runtime& runtime) : runtime(runtime) {}
    void OnDraw() override {
        ++frames;
        if (!firstDifference.empty()) return;
        if (const auto drawn = kestrel_test::ListsAsMadeAfresh(runtime.Module<engine::UiSystem>()); !drawn) {
            firstDifference = "frame " + std::to_string(frames) + ": " + drawn.message();
        } else if (const auto laid = kestrel_test::LayoutSettled(runtime); !laid) {
            firstDifference = "frame " + std::to_string(frames) + ": " + laid.message();
        }
    }
    engine::Runtime& runtime;
    int frames = 0;
    std::string firstDifference;
};

TEST_F(KeptInterfaceEndToEnd, TheInterfaceStaysAsDrawnAfreshThroughAWonLevel) {
    Kestrel::Testing::ZombieHunter hunter;
    KeptChecker* checker = nullptr;
    std::string firstDifference;
    int checked = 0;
    auto beforeFrame = [&](engine::Runtime& runtime) {
        if (!checker) {
            runtime.InstallModule(std::make_unique<KeptChecker>(runtime));
            checker = runtime.FindModule<KeptChecker>();
        }
        hunter(runtime);
        // Read while the runtime lives: the run ends by taking it down.
        firstDifference = checker->firstDifference;
        checked = checker->frames;
    };
    const auto run =
        Kestrel::Testing::Play(Kestrel::Testing::PlayOptions("2", 90.0, (folder / "data").string()), beforeFrame);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(firstDifference, "");
    EXPECT_GT(checked, 1000);
    const nlohmann::json report = run.Report();
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report["level"]["result"], "complete") << "the level was played through: " << report["level"].dump();
    EXPECT_GT(hunter.Shots(), 0);
}

}  // namespace
