/*
 * Tests how the UI manager binds its HUD components to the player and turns input into HUD
 * actions. A bind makes two passes, first telling the components that the player is set and then
 * that all are bound, over the set of components found at the first bind. RecordingHud writes
 * these hooks to a shared log, which the tests compare as an exact sequence. The last tests cover
 * the held wheel key and the primary pointer press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/HudTestKit.h"
#include "ui/HudBehaviour.h"

namespace Kestrel::UserInterface {
namespace {

using Testing::HudTest;

// Shared by all RecordingHud objects and by all tests, so it is cleared in SetUp and again before
// a second bind is checked.
std::vector<std::string> g_Calls;

class RecordingHud final : public HudBehaviour {
public:
    // The suffix appears if the hook runs before the player is set, so the exact comparisons catch
    // that as well.
    void OnPlayerBound() override { g_Calls.push_back(Name() + ":bound" + (GetPlayer() ? "" : " without player")); }
    void OnAllBound() override { g_Calls.push_back(Name() + ":all"); }
};

class UIManagerTest : public HudTest {
protected:
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(UIManagerTest, EveryComponentIsBoundBeforeAnyIsToldAllAre) {
    Add<RecordingHud>("A");
    // B sits under an inactive parent in an inactive canvas, so the manager must also find
    // components on inactive objects.
    engine::GameObject& hidden = Child("Hidden");
    hidden.SetActive(false);
    engine::GameObject& nested = Child("B", &hidden);
    nested.AddComponent<RecordingHud>();
    m_Canvas.GetGameObject().SetActive(false);

    Bind();
    EXPECT_TRUE(m_Canvas.IsActiveAndEnabled()) << "binding activates the canvas";
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A:bound", "B:bound", "A:all", "B:all"}));
    EXPECT_EQ(m_Manager.Player(), &m_Player);
}

TEST_F(UIManagerTest, ComponentsMadeAfterTheFirstBindGetNoHooks) {
    Add<RecordingHud>("A");
    Bind();
    // The manager keeps the components of the first bind, so this one is missing from the second
    // bind's log too.
    Add<RecordingHud>("Late");
    g_Calls.clear();
    Bind();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A:bound", "A:all"}));
}

TEST_F(UIManagerTest, AComponentDestroyedSinceTheFirstBindIsSkipped) {
    Add<RecordingHud>("A");
    RecordingHud& gone = Add<RecordingHud>("Gone");
    Bind();
    engine::Destroy(gone.GetGameObject());
    // Lets the destruction finish, so the second bind meets a component that no longer exists.
    Frames(1);
    g_Calls.clear();
    Bind();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A:bound", "A:all"}));
}

TEST_F(UIManagerTest, AComponentFindsItsManagerAboveOrOnItself) {
    RecordingHud& child = Add<RecordingHud>("A");
    EXPECT_EQ(child.GetManager(), &m_Manager);
    EXPECT_EQ(child.GetPlayer(), nullptr) << "no player before the bind";
    EXPECT_EQ(child.GetInventory(), nullptr);
    RecordingHud& own = m_CanvasObject.AddComponent<RecordingHud>();
    EXPECT_EQ(own.GetManager(), &m_Manager);
    // Created outside the canvas, so there is no manager above it, and asking for the player must
    // give null.
    RecordingHud& stray = engine::GameObject::Create("Stray").AddComponent<RecordingHud>();
    EXPECT_EQ(stray.GetManager(), nullptr);
    EXPECT_EQ(stray.GetPlayer(), nullptr);
}

TEST_F(UIManagerTest, AHeldWheelKeyRetriesARefusedStartEveryFrame) {
    Bind();
    int tries = 0;
    bool allow = false;
    // Counts each attempt. Three refused frames make 3; once allowed, the next frame makes the
    // fourth and succeeds, and the frame after that adds none because the wheel is already active.
    m_Manager.ItemWheel.SetStartTryer(TryerDelegate::Keyed(this, [&] {
        ++tries;
        return allow;
    }));
    m_Manager.ItemWheel.SetStopTryer(TryerDelegate::Keyed(&tries, [] { return true; }));
    Input().InjectKeyDown(engine::KeyCode::Tab);
    Frames(3);
    EXPECT_EQ(tries, 3);
    EXPECT_FALSE(m_Player.ViewLocked.Get()) << "a refused start leaves the view free";
    allow = true;
    Frames(2);
    EXPECT_EQ(tries, 4) << "an open wheel is not started again";
    EXPECT_TRUE(m_Manager.ItemWheel.Active());
    EXPECT_TRUE(m_Player.ViewLocked.Get());

    Input().InjectKeyUp(engine::KeyCode::Tab);
    Frames(1);
    EXPECT_FALSE(m_Manager.ItemWheel.Active());
    EXPECT_FALSE(m_Player.ViewLocked.Get());
}

TEST_F(UIManagerTest, APrimaryPressIsSentOnceOnTheFrameItGoesDown) {
    int presses = 0;
    m_Manager.PointerDown.AddListener(Callback<>::Keyed(this, [&] { ++presses; }));
    Input().InjectMouseButton(0, true);
    Frames(3);
    // The primary button is still down from before. Neither holding it for three frames nor
    // pressing button 1 may add to the single press counted.
    Input().InjectMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Kestrel::UserInterface
