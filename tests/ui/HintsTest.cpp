/*
 * Checks how long tutorial hints stay up and how F12 flips the instructions overlay and its
 * caption. The fixture leaves the tutorial inactive, so a test starts the countdown by activating
 * it and then steps frames on the manual clock.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/HudTestKit.h"
#include "ui/demo/DemoInstructions.h"
#include "ui/tutorial/TutorialManager.h"

namespace Kestrel::UserInterface {
namespace {

class HintsTest : public Testing::HudTest {
protected:
    // The tutorial is switched off before its component is added, so no countdown starts during
    // set-up. One hint sits under it and the other outside, because only the first vanishes along
    // with its parent.
    void SetUp() override {
        m_Tutorial = &Child("Tutorial");
        m_Tutorial->SetActive(false);
        m_Aim = &Child("AimHint", m_Tutorial);
        m_Drag = &Child("DragHint");
        m_Aim->SetActive(false);
        m_Drag->SetActive(false);
        TutorialManager::Settings settings;
        settings.AimTutorial = {m_Aim};
        settings.DragTutorial = {m_Drag};
        m_Tutorial->AddComponent<TutorialManager>(settings);
        Frames(1);
    }
    engine::GameObject* m_Tutorial = nullptr;
    engine::GameObject* m_Aim = nullptr;
    engine::GameObject* m_Drag = nullptr;
};

TEST_F(HintsTest, HintsShowForFourSecondsEachTimeTheTutorialIsActivated) {
    // The second round shows that the countdown starts afresh; 3.9 s and then 4.1 s bracket the
    // four-second limit.
    for (int round = 0; round < 2; ++round) {
        m_Tutorial->SetActive(true);
        EXPECT_TRUE(m_Aim->ActiveInHierarchy()) << round;
        Run(3.9f);
        EXPECT_TRUE(m_Tutorial->ActiveSelf()) << round;
        Run(0.2f);
        EXPECT_FALSE(m_Tutorial->ActiveSelf()) << round;
        EXPECT_FALSE(m_Aim->ActiveInHierarchy()) << "a hint under the tutorial goes with it";
        EXPECT_TRUE(m_Drag->ActiveSelf()) << "a hint elsewhere stays";
    }
}

TEST_F(HintsTest, TheHintsWaitOutAStoppedClock) {
    m_Tutorial->SetActive(true);
    // Six seconds of frames pass without using up the countdown. The base TearDown restores the
    // scale even if a check fails.
    engine::Time::SetTimeScale(0.0f);
    Run(6.0f);
    EXPECT_TRUE(m_Tutorial->ActiveSelf());
    engine::Time::SetTimeScale(1.0f);
    Run(4.1f);
    EXPECT_FALSE(m_Tutorial->ActiveSelf());
}

TEST_F(HintsTest, F12TogglesTheInstructionsAndTheirLine) {
    engine::GameObject& overlay = Child("Instructions");
    engine::Text& line = Add<engine::Text>("Toggle");
    Demo::DemoInstructions& demo =
        Add<Demo::DemoInstructions>("Demo", Demo::DemoInstructions::Settings{false, &line, &overlay});
    EXPECT_FALSE(overlay.ActiveSelf());
    const std::string first = line.GetText();
    EXPECT_EQ(first, "F12: SHOW INSTRUCTIONS");
    Input().InjectKeyDown(engine::KeyCode::F12);
    Frames(1);
    // The release gets a frame of its own so that the next key down counts as a new press.
    Input().InjectKeyUp(engine::KeyCode::F12);
    Frames(1);
    EXPECT_TRUE(demo.InstructionsShown());
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(line.GetText(), "F12: HIDE INSTRUCTIONS");
    Input().InjectKeyDown(engine::KeyCode::F12);
    Frames(1);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(line.GetText(), first);
}

}  // namespace
}  // namespace Kestrel::UserInterface
