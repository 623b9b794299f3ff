// The interface in the sandbox, worked by the game's own keys the way a
// player works it: Escape pauses and resumes through the pause button and
// the panel's Resume, I opens and closes the inventory, Tab holds the item
// wheel open.
#include <gtest/gtest.h>

#include "content/input/KeyBindings.h"
#include "content/scenes/SandboxScene.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "ui/HudReport.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

namespace Kestrel::UserInterface {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs the real scene with its key bindings, sends it injected keys and reads the outcome from
// HudReport's description, so input, manager, panels and player are tested as one chain.
class SandboxHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        Content::InstallKeyBindings(m_Runtime);
        m_Player = Content::BuildSandbox().GetComponent<Player>();
        // 1.5 seconds at 60 frames a second is 90 frames, which lets the scene settle before the
        // first key.
        Advance(1.5f);
    }
    // The time scale outlives the fixture. Without this, a test that fails while paused would
    // leave the clock stopped for the next one.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    void Advance(float seconds) { m_Runtime.AdvanceSeconds(seconds, kFrame); }
    // Press and release get two frames each, so the game sees both as separate events and two taps
    // in a row count as two presses.
    void Tap(engine::KeyCode key) {
        Input().InjectKeyDown(key);
        m_Runtime.Advance(2, kFrame);
        Input().InjectKeyUp(key);
        m_Runtime.Advance(2, kFrame);
    }
    engine::InputSystem& Input() { return m_Runtime.Module<engine::InputSystem>(); }
    // Describes the interface as it is at the moment of the call, so call it again after a change.
    nlohmann::ordered_json Hud() { return m_Runtime.FindObjectOfType<HudReport>()->Describe(); }
    // Returns null when no object has the name and also when the object found has no Panel. The
    // HUD object itself must exist.
    Panel* PanelNamed(const char* name) {
        engine::Transform* found = engine::GameObject::Find("HUD")->GetTransform().FindDepthFirst(name);
        return found == nullptr ? nullptr : found->GetGameObject().GetComponent<Panel>();
    }

    engine::Runtime m_Runtime;
    Player* m_Player = nullptr;
};

TEST_F(SandboxHudTest, TheInterfaceIsBoundToThePlayer) {
    const UIManager* manager = m_Runtime.FindObjectOfType<UIManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Player(), m_Player);
    const nlohmann::ordered_json hud = Hud();
    EXPECT_EQ(hud["health"], 1.0);
    EXPECT_EQ(hud["heals"], "x2");
    EXPECT_EQ(hud["crosshair"], true);
}

TEST_F(SandboxHudTest, EscapePausesAndEscapeAgainResumes) {
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(m_Player->Pause.Active());
    EXPECT_EQ(Hud()["paused"], true);
    EXPECT_EQ(Hud()["crosshair"], false) << "the crosshair hides while paused";
    // This tap arrives while the time scale is 0, so key handling must not depend on the game
    // clock.
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(m_Player->Pause.Active());
    EXPECT_EQ(Hud()["paused"], false);
    EXPECT_EQ(Hud()["crosshair"], true);
}

TEST_F(SandboxHudTest, ITogglesTheInventoryAndTabHoldsTheWheelOpen) {
    Panel* inventory = PanelNamed("InventoryPanel");
    ASSERT_NE(inventory, nullptr);
    Tap(engine::KeyCode::I);
    EXPECT_TRUE(inventory->IsVisible());
    Tap(engine::KeyCode::I);
    EXPECT_FALSE(inventory->IsVisible());

    Input().InjectKeyDown(engine::KeyCode::Tab);
    Advance(0.1f);
    EXPECT_EQ(Hud()["wheel_open"], true);
    EXPECT_TRUE(m_Player->ViewLocked.Get());
    Input().InjectKeyUp(engine::KeyCode::Tab);
    // Longer than the 0.1 seconds of holding, because the wheel refuses to close until a gap after
    // opening has passed.
    Advance(0.4f);
    EXPECT_EQ(Hud()["wheel_open"], false);
    EXPECT_FALSE(m_Player->ViewLocked.Get());
}

}  // namespace
}  // namespace Kestrel::UserInterface
