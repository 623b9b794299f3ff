// The interface's kept layout and draw lists in the game's own scenes, worked
// the way a player works them: after every frame the lists are what a walk
// made from scratch would give, and laying everything out again moves nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/input/KeyBindings.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/SandboxScene.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/DrawListCheck.h"

namespace Kestrel::Content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KeptInterfaceTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Runs frame by frame, checking after each; stops at the first that differs.
    void Frames(int count, const std::string& during) {
        for (int i = 0; i < count && !HasFailure(); ++i) {
            m_Runtime.Frame(kFrame);
            ASSERT_TRUE(kestrel_test::ListsAsMadeAfresh(Ui())) << during << ", frame " << i;
            ASSERT_TRUE(kestrel_test::LayoutSettled(m_Runtime)) << during << ", frame " << i;
        }
    }
    void Key(engine::KeyCode key, int held, const std::string& during) {
        Input().InjectKeyDown(key);
        Frames(held, during);
        Input().InjectKeyUp(key);
        Frames(3, during);
    }
    engine::InputSystem& Input() { return m_Runtime.Module<engine::InputSystem>(); }
    engine::UiSystem& Ui() { return m_Runtime.Module<engine::UiSystem>(); }

    engine::LogCapture m_Log;
    engine::Runtime m_Runtime;
};

TEST_F(KeptInterfaceTest, TheSandboxsInterfaceStaysAsDrawnAfreshThroughPauseInventoryWheelAndShots) {
    InstallKeyBindings(m_Runtime);
    BuildSandbox();
    Frames(90, "the sandbox starting");
    Key(engine::KeyCode::Escape, 2, "pausing");
    Frames(30, "paused");
    Key(engine::KeyCode::Escape, 2, "resuming");
    Key(engine::KeyCode::I, 2, "opening the inventory");
    Frames(30, "in the inventory");
    Key(engine::KeyCode::I, 2, "closing the inventory");
    Key(engine::KeyCode::Tab, 40, "holding the item wheel open");
    Input().InjectMouseButton(0, true);
    Frames(30, "shooting");
    Input().InjectMouseButton(0, false);
    Key(engine::KeyCode::R, 2, "reloading");
    Frames(150, "reloaded");
    Key(engine::KeyCode::H, 2, "healing");
    Frames(60, "healed");
}

TEST_F(KeptInterfaceTest, AChaptersInterfaceStaysAsDrawnAfreshWhileItsZombiesComeAndGo) {
    InstallKeyBindings(m_Runtime);
    BuildChapter(0);
    Frames(600, "the first level");
    Input().InjectMouseButton(0, true);
    Frames(120, "shooting");
    Input().InjectMouseButton(0, false);
    Frames(60, "after shooting");
}

}  // namespace
}  // namespace Kestrel::Content
