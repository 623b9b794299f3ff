/*
 * Runs the two screen components inside a small engine runtime and checks the application settings
 * they leave behind. Time passes only when a test advances it, so each check follows the frames
 * that the component needs. The settings are reached through static Application calls, and every
 * test or table row creates its own Runtime.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "progress/LowMemoryResolution.h"
#include "progress/SleepManager.h"

namespace Kestrel {
namespace {

using engine::Application;

TEST(SleepManagerTest, KeepsTheScreenAwakeASecondAfterStartAndGivesItBackAtTheEnd) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Sleep");
    object.AddComponent<SleepManager>();

    runtime.AdvanceSeconds(0.9f);
    EXPECT_EQ(Application::SleepTimeout(), Application::SystemSetting) << "not before the second has passed";
    // Brings the total to 1.1 seconds, just past the one-second wait; 0.9 alone falls short.
    runtime.AdvanceSeconds(0.2f);
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
    EXPECT_EQ(object.SceneIndex(), -1) << "kept across scene loads";

    engine::Destroy(object);
    // The object goes away during the frame, not at the Destroy call, so the setting is checked
    // only afterwards.
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(Application::SleepTimeout(), Application::SystemSetting);
    EXPECT_EQ(SleepManager::Instance(), nullptr);
}

TEST(SleepManagerTest, ACopyGoingAwayLeavesTheScreenAwake) {
    engine::Runtime runtime;
    engine::GameObject::Create("Sleep").AddComponent<SleepManager>();
    runtime.AdvanceSeconds(1.1f);

    engine::GameObject& copy = engine::GameObject::Create("SleepCopy");
    // A handle turns false once its component is gone, whereas the plain reference would dangle
    // after the frame.
    const engine::Handle<SleepManager> copyHandle(&copy.AddComponent<SleepManager>());
    runtime.Frame(1.0f / 60.0f);

    EXPECT_FALSE(copyHandle) << "the copy destroyed its own object";
    // Only the instance in charge may give the screen back; a copy doing so would let it sleep.
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
    EXPECT_NE(SleepManager::Instance(), nullptr);
}

TEST(LowMemoryResolutionTest, LowersTheResolutionOnlyAtOrBelowTheMemoryLine) {
    struct Case {
        int memoryMb;
        int width;
        int height;
        const char* prefix;
        const char* why;
    };
    const Case cases[] = {
        {2048, 800, 480, LowMemoryResolution::LoweredLogPrefix, "a small device"},
        {3500, 800, 480, LowMemoryResolution::LoweredLogPrefix, "the line itself counts as low"},
        {3501, 1280, 720, LowMemoryResolution::KeptLogPrefix, "just above the line keeps the screen"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::Runtime runtime;
        // Memory and screen size are set before the component exists, so it cannot see the
        // defaults.
        runtime.App().systemMemoryMB = c.memoryMb;
        runtime.App().screenWidth = 1280;
        runtime.App().screenHeight = 720;
        engine::GameObject::Create("Resolution").AddComponent<LowMemoryResolution>();
        runtime.Frame(1.0f / 60.0f);

        EXPECT_EQ(Application::ScreenWidth(), c.width) << c.why;
        EXPECT_EQ(Application::ScreenHeight(), c.height) << c.why;
        const std::string line = fmt::format("{} {}x{}", c.prefix, c.width, c.height);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, line), 1) << c.why;
    }
}

}  // namespace
}  // namespace Kestrel
