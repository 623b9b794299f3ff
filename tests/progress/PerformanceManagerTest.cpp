/*
 * Checks how the target frame rate is chosen from the display's refresh rate and the amount of
 * system memory, and that one manager survives scene changes. A test sets both readings on the
 * runtime, adds the manager and runs a frame, after which the application's target holds the
 * result. The order matters, because the manager works from the values present when that frame
 * runs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "progress/PerformanceManager.h"

namespace Kestrel {
namespace {

using engine::RefreshRate;

TEST(PerformanceManagerTest, TheFrameRateFollowsTheDisplayUpToTheMemoryCap) {
    struct Case {
        std::optional<RefreshRate> display;
        int memoryMb;
        int expected;
        const char* why;
    };
    // The rate is the ratio rounded to a whole number, halves going to the even neighbour, and
    // then limited to 120 with more than 5000 MB or to 60 otherwise. So 60000/1001 is 59.94 and
    // gives 60, 123/2 is 61.5 and gives 62, and 144 is cut to 120 or 60. A missing or zero reading
    // gives the limit itself.
    const Case cases[] = {
        {RefreshRate{60000, 1001}, 8000, 60, "59.94 Hz rounds up to 60"},
        {RefreshRate{90, 1}, 8000, 90, "90 Hz is under the high-memory cap"},
        {RefreshRate{90, 1}, 4000, 60, "90 Hz is over the low-memory cap"},
        {RefreshRate{90, 1}, 5000, 60, "5000 MB exactly is not more than 5000"},
        {RefreshRate{90, 1}, 5001, 90, "just above the line counts as high memory"},
        {RefreshRate{144, 1}, 8000, 120, "144 Hz is capped at 120"},
        {RefreshRate{144, 1}, 4000, 60, "144 Hz is capped at 60"},
        {std::nullopt, 8000, 120, "no reading: the high-memory default"},
        {std::nullopt, 4000, 60, "no reading: the low-memory default"},
        {RefreshRate{60, 0}, 8000, 120, "a ratio over 0 is no reading"},
        {RefreshRate{0, 1}, 8000, 120, "0 Hz is no reading"},
        {RefreshRate{121, 2}, 8000, 60, "60.5 rounds to the even 60, not up"},
        {RefreshRate{123, 2}, 8000, 62, "61.5 rounds to the even 62"},
        {RefreshRate{101, 2}, 8000, 50, "50.5 rounds down to 50 (a plain round would give 51)"},
    };
    for (const Case& c : cases) {
        // A new runtime for each case, so the manager of the case before is gone and the new one
        // is not treated as a later copy.
        engine::Runtime runtime;
        runtime.App().refreshRate = c.display;
        runtime.App().systemMemoryMB = c.memoryMb;
        engine::GameObject::Create("Performance").AddComponent<PerformanceManager>();
        runtime.Frame(1.0f / 60.0f);
        EXPECT_EQ(engine::Application::TargetFrameRate(), c.expected) << c.why;
    }
}

TEST(PerformanceManagerTest, TheMemoryLineIsATuning) {
    engine::Runtime runtime;
    runtime.App().refreshRate = RefreshRate{144, 1};
    runtime.App().systemMemoryMB = 8000;
    auto& manager = engine::GameObject::Create("Performance").AddComponent<PerformanceManager>();
    // Set after the component is added but before the first frame, and still in time to count.
    // 8000 MB is not more than 10000, so the lower limit of 60 applies to the 144 Hz display.
    manager.Settings().highMemoryMb = 10000;
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

TEST(PerformanceManagerTest, ALaterCopyDestroysItsOwnObjectAndTheFirstSurvivesSceneLoads) {
    engine::Runtime runtime;
    runtime.Scenes().Register({0, "first", [] {
                                   engine::GameObject::Create("Performance").AddComponent<PerformanceManager>();
                               }});
    // The second scene builds a manager under the same name, so the load brings a copy while the
    // first is still alive.
    runtime.Scenes().Register({1, "second", [] {
                                   engine::GameObject::Create("Performance").AddComponent<PerformanceManager>();
                               }});
    runtime.Scenes().LoadSceneImmediately(0);
    PerformanceManager* first = PerformanceManager::Instance();
    ASSERT_NE(first, nullptr);
    const engine::Handle<PerformanceManager> firstHandle(first);

    runtime.Scenes().LoadScene(1);
    // Two frames leave time for the requested load and for the copy's destruction to finish.
    runtime.Frame(1.0f / 60.0f);
    runtime.Frame(1.0f / 60.0f);

    EXPECT_TRUE(firstHandle) << "kept across the load";
    EXPECT_EQ(PerformanceManager::Instance(), firstHandle.Get());
    EXPECT_EQ(runtime.FindObjectsOfType<PerformanceManager>(true).size(), 1u) << "the copy is gone";
}

}  // namespace
}  // namespace Kestrel
