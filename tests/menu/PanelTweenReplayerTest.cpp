/*
 * Checks that enabling a panel object plays its opening from the closed scale whether the tween
 * was left open or closed, and that a replayer with no tween beside it disables itself and logs
 * one error. The fixture builds the panel inactive with both components on it, so the test decides
 * when the enable happens. Advancing the runtime then plays the animation to its end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "menu/PanelTween.h"
#include "menu/PanelTweenReplayer.h"

namespace Kestrel {
namespace {

class PanelReplayTest : public ::testing::Test {
protected:
    PanelReplayTest() {
        panel = &engine::GameObject::Create("Panel");
        // Switched off before the components are added, so the first SetActive(true) in a test is
        // the enable that is being checked.
        panel->SetActive(false);
        tween = &panel->AddComponent<PanelTween>();
        panel->AddComponent<PanelTweenReplayer>();
    }

    engine::Vector3 Scale() const { return panel->GetTransform().LocalScale(); }

    engine::Runtime runtime;
    engine::GameObject* panel = nullptr;
    PanelTween* tween = nullptr;
};

TEST_F(PanelReplayTest, EveryEnableReplaysTheOpeningWhateverStateThePanelWasLeftIn) {
    struct Case {
        bool leftOpen;
        const char* why;
    };
    const Case cases[] = {
        {false, "a closed panel opens"},
        {true, "an open panel is closed first, so it opens instead of closing"},
    };
    for (const Case& c : cases) {
        tween->SetOpen(c.leftOpen);
        // Forces a known scale, so the closed scale read right after the enable has to come from
        // the replay.
        panel->GetTransform().SetLocalScale(engine::Vector3::One());
        panel->SetActive(true);
        EXPECT_EQ(Scale(), tween->Settings().closedScale) << c.why << ": starts from closed";
        EXPECT_TRUE(tween->IsOpen()) << c.why;

        // The extra 0.05 s carries the last frame past the end of the tween.
        runtime.AdvanceSeconds(tween->Settings().duration + 0.05f);
        EXPECT_FALSE(tween->IsPlaying()) << c.why;
        EXPECT_LT(engine::Vector3::Distance(Scale(), tween->Settings().openScale), 1e-5f) << c.why << ": ends open";
        panel->SetActive(false);
    }
}

TEST(PanelTweenReplayerTest, WithoutAPanelTweenItLogsAndDisablesItself) {
    engine::LogCapture log;
    engine::Runtime runtime;
    auto& replayer = engine::GameObject::Create("Panel").AddComponent<PanelTweenReplayer>();
    EXPECT_FALSE(replayer.IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "panel tween"), 1);
}

}  // namespace
}  // namespace Kestrel
