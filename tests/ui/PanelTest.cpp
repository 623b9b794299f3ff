/*
 * Tests panel visibility and the pause menu that works through panels. Changing visibility sends a
 * message, plays a sound on the scene's 2D source and starts an animation that scales the object
 * between 0 and 1. FullPanel builds a panel with all of these pieces and collects its messages,
 * while panels added bare show that the state works without them. State and messages can be read
 * straight after a call, but the scale needs frames to catch up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ui/PanelAnimation.h"
#include "core/audio/AudioUtils.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/HudTestKit.h"
#include "ui/Panel.h"
#include "ui/PauseMenu.h"

namespace Kestrel::UserInterface {
namespace {

using Testing::HudTest;

class PanelTest : public HudTest {
protected:
    // A panel with a group, the panel animation and a show sound, on a scene with a 2D source.
    Panel& FullPanel(bool showOnAwake = false, engine::AnimatorUpdateMode mode = engine::AnimatorUpdateMode::Normal) {
        engine::GameObject& sound = engine::GameObject::Create("Audio");
        m_Flat = &sound.AddComponent<engine::AudioSource>();
        // The panel's settings name no audio source. The show sound comes out of this one, so the
        // tests watch it to learn whether a sound was played.
        sound.AddComponent<AudioUtils>().SetTwoDimensionalSource(m_Flat);
        engine::GameObject& object = Child("Panel");
        Panel::Settings settings;
        settings.ShowOnAwake = showOnAwake;
        settings.CanvasGroup = &object.AddComponent<engine::CanvasGroup>();
        auto& animator = object.AddComponent<engine::Animator>(Content::PanelAnimatorController());
        animator.SetUpdateMode(mode);
        settings.Animator = &animator;
        // A silent clip still makes the source report that it is playing, and one second is long
        // enough to check that before it runs out.
        settings.ShowSound = engine::AudioClipSynth::Silence("Show", 1.0f);
        m_Object = &object;
        Panel& panel = object.AddComponent<Panel>(settings);
        // Listening starts after the panel has been added, so a message sent during AddComponent
        // would not be recorded.
        panel.VisibilityChanged.AddListener(Callback<bool>::Keyed(this, [this](bool v) { m_Messages.push_back(v); }));
        return panel;
    }
    // Needs FullPanel to have run, since m_Object is null until then. The x axis stands for the
    // whole scale.
    float Scale() const { return m_Object->GetTransform().LocalScale().x; }

    engine::GameObject* m_Object = nullptr;
    engine::AudioSource* m_Flat = nullptr;
    std::vector<bool> m_Messages;
};

TEST_F(PanelTest, APanelStartsHiddenAndInvisibleWithoutAMessage) {
    Panel& panel = FullPanel();
    Frames(2);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.IsInteractable());
    // A hidden panel must let the pointer through to whatever lies behind it.
    EXPECT_FALSE(m_Object->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(PanelTest, ShowingPlaysTheAnimationOnceWithItsSoundAndMessage) {
    Panel& panel = FullPanel();
    Frames(1);
    panel.SetVisible(true);
    EXPECT_EQ(m_Messages, std::vector<bool>{true});
    EXPECT_TRUE(panel.IsInteractable());
    EXPECT_TRUE(m_Flat->IsPlaying()) << "the show sound";
    // Stopped by hand, so that a sound started by the second SetVisible would be noticed.
    m_Flat->Stop();
    panel.SetVisible(true);
    EXPECT_EQ(m_Messages.size(), 1u) << "showing a shown panel sends nothing";
    EXPECT_FALSE(m_Flat->IsPlaying()) << "and plays nothing";

    // Half-way through the show it is growing; after it, at rest at full size.
    Run(Content::PanelShowSeconds * 0.5f);
    EXPECT_GT(Scale(), 0.05f);
    EXPECT_LT(Scale(), 1.0f);
    // Adds a full show length to the half already run, plus 0.1 seconds of margin, so the
    // animation has come to rest.
    Run(Content::PanelShowSeconds + 0.1f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);

    panel.SetVisible(false);
    EXPECT_EQ(m_Messages, (std::vector<bool>{true, false}));
    Run(Content::PanelHideSeconds + 0.1f);
    EXPECT_NEAR(Scale(), 0.0f, 1e-4f);
}

TEST_F(PanelTest, HidingInstantlyHidesAShownPanelWithoutAMessage) {
    Panel& panel = FullPanel(true);
    Run(0.5f);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_TRUE(panel.HideInstantly());
    // One frame is enough here, where SetVisible(false) needs the length of the hide animation.
    // Unlike SetVisible, HideInstantly also sends no message.
    Frames(1);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_NEAR(Scale(), 0.0f, 1e-4f);
}

TEST_F(PanelTest, AShowAndHideInOneFrameEndsHidden) {
    Panel& panel = FullPanel();
    Frames(1);
    // Both calls come before the animator gets another frame, so the final scale must follow the
    // later call.
    panel.SetVisible(true);
    panel.SetVisible(false);
    Run(0.5f);
    EXPECT_NEAR(Scale(), 0.0f, 1e-4f);
}

TEST_F(PanelTest, APanelWithoutPiecesStillTracksItsState) {
    Panel& panel = Add<Panel>("Bare");
    panel.SetVisible(true);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(panel.Refresh()) << "no animator to refresh";
    panel.SetVisible(false);
    EXPECT_FALSE(panel.IsInteractable());
}

TEST_F(PanelTest, PauseStopsTheClockAndResumeStartsIt) {
    // The pause panel has to run on unscaled time: at a time scale of 0 a Normal animator would
    // stand still and the panel would stay at scale 0.
    Panel& pausePanel = FullPanel(false, engine::AnimatorUpdateMode::UnscaledTime);
    Panel& map = Add<Panel>("Map");
    PauseMenu::Settings settings;
    settings.Panel = &pausePanel;
    settings.MapSelectionPanel = &map;
    PauseMenu& menu = Add<PauseMenu>("PauseMenu", settings);
    Bind();
    Frames(1);

    menu.Pause();
    EXPECT_TRUE(m_Player.Pause.Active());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pausePanel.IsVisible());
    EXPECT_EQ(engine::Input::CursorLockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Input::IsCursorVisible());
    const float frozen = engine::Time::Now();
    // Half a second of frames passes while the game clock is stopped. Now() must not move, yet the
    // panel must finish growing.
    Run(0.5f);
    EXPECT_EQ(engine::Time::Now(), frozen);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f) << "the pause panel animates on the unscaled clock";

    menu.ToggleMapSelection();
    EXPECT_TRUE(map.IsVisible());
    // Resume has to close the map panel as well, although that one was opened by a separate call.
    menu.Resume();
    EXPECT_FALSE(m_Player.Pause.Active());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pausePanel.IsVisible());
    EXPECT_FALSE(map.IsVisible());
    EXPECT_EQ(engine::Input::CursorLockState(), engine::CursorLockMode::Locked);
}

TEST_F(PanelTest, LoadingASceneFromThePauseMenuOnlyResumes) {
    Panel& pausePanel = Add<Panel>("Pause");
    Panel& map = Add<Panel>("Map");
    PauseMenu& menu = Add<PauseMenu>("PauseMenu", PauseMenu::Settings{&pausePanel, &map});
    Bind();
    menu.Pause();
    menu.ToggleMapSelection();
    // Expects the state Resume leaves behind: the clock running, both panels hidden and Pause
    // inactive.
    menu.LoadScene(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pausePanel.IsVisible());
    EXPECT_FALSE(map.IsVisible());
    EXPECT_FALSE(m_Player.Pause.Active());
}

}  // namespace
}  // namespace Kestrel::UserInterface
