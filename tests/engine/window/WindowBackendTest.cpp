// The window chosen by name: the headless twin opens anywhere, keeps the
// window's state and leaves the run headless; unknown names fall back to it.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/window/Window.h"
#include "engine/window/WindowBackendHeadless.h"

namespace {

// Names the headless backends for window, input and render together. Tests that need another mix
// overwrite single names afterwards.
engine::WindowSettings HeadlessSettings(int width, int height) {
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.backends = engine::WindowBackends::Headless();
    return settings;
}

TEST(WindowBackend, TheHeadlessTwinOpensKeepsItsSizeAndPresentsEveryFrameButTheRunStaysHeadless) {
    engine::Runtime runtime;
    engine::Window* window = engine::Window::TryOpen(runtime, HeadlessSettings(640, 360));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsHeadless());
    EXPECT_EQ(window->NativeHandle(), nullptr);
    EXPECT_TRUE(runtime.App().headless);
    EXPECT_EQ(runtime.App().screenWidth, 640);
    EXPECT_EQ(runtime.App().screenHeight, 360);
    EXPECT_EQ(runtime.Module<engine::RenderWorld>().Backend().Name(), "headless");
    EXPECT_EQ(runtime.Module<engine::InputSystem>().Backend().Name(), "headless");
    // One present is expected per advanced frame, so three frames must give a count of exactly 3
    // below.
    runtime.Advance(3);
    // A cast to a reference throws std::bad_cast if another backend was opened, which fails the
    // test instead of reading a wrong object.
    const auto& twin = dynamic_cast<const engine::WindowBackendHeadless&>(window->Backend());
    EXPECT_EQ(twin.FramesPresented(), 3);
    // Three frames have already run, yet this still counts as the first wait: advancing the
    // runtime does not pace itself through this call.
    EXPECT_EQ(window->WaitForNextFrame(), 0.0f) << "the first wait has no previous frame";
    EXPECT_GE(window->WaitForNextFrame(), 0.0f);
}

TEST(WindowBackend, UnknownNamesAreLoggedAndGiveTheHeadlessTwins) {
    engine::Runtime runtime;
    engine::WindowSettings settings = HeadlessSettings(320, 240);
    settings.backends.window = "vulkan-of-dreams";
    settings.backends.input = "joystick-of-dreams";
    // The capture has to exist before TryOpen, since the messages about unknown names are logged
    // while the window opens.
    engine::LogCapture logs;
    engine::Window* window = engine::Window::TryOpen(runtime, settings);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsHeadless());
    EXPECT_TRUE(logs.Contains("vulkan-of-dreams"));
    EXPECT_TRUE(logs.Contains("joystick-of-dreams"));
    EXPECT_EQ(runtime.Module<engine::InputSystem>().Backend().Name(), "headless");
}

TEST(WindowBackend, AWindowThatCannotDrawWithTheNamedRendererDoesNotOpen) {
    engine::Runtime runtime;
    engine::WindowSettings settings = HeadlessSettings(320, 240);
    settings.backends.render = "opengl";  // the twin makes no drawing context
    engine::LogCapture logs;
    // Unlike an unknown name, a known renderer that the window cannot serve is a failure and not a
    // fallback. The caller gets null, no Window module stays behind in the runtime, and the run
    // remains headless.
    EXPECT_EQ(engine::Window::TryOpen(runtime, settings), nullptr);
    EXPECT_EQ(runtime.FindModule<engine::Window>(), nullptr);
    EXPECT_TRUE(runtime.App().headless);
    EXPECT_TRUE(logs.Contains("running headless"));
}

}  // namespace
