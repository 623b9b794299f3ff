// The menu's kept layout and draw lists, through its panels, store, skin
// select and daily-reward window (tiles in a scroll view, panels that tween
// in and out): after every frame the lists are what a walk made from scratch
// would give, and laying everything out again moves nothing.
#include <gtest/gtest.h>

#include <string>

#include "MenuTestKit.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/DrawListCheck.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KeptMenuInterfaceTest : public Testing::MenuTest {
protected:
    void Watch(float seconds, const std::string& during) {
        const int frames = static_cast<int>(seconds / kFrame) + 1;
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            Runtime().Frame(kFrame);
            ASSERT_TRUE(kestrel_test::ListsAsMadeAfresh(Runtime().Module<engine::UiSystem>())) << during << ", frame " << i;
            ASSERT_TRUE(kestrel_test::LayoutSettled(Runtime())) << during << ", frame " << i;
        }
    }
    void PressAndWatch(const std::string& name, float seconds) {
        engine::GameObject* object = engine::GameObject::Find(name);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        Watch(seconds, "after " + name);
    }
};

TEST_F(KeptMenuInterfaceTest, TheMenusInterfaceStaysAsDrawnAfreshThroughItsPanels) {
    SetLaunch(1, true);
    Runtime().Scenes().LoadSceneImmediately(Content::MenuSceneIndex);
    Watch(GlobalManager::LoadDelay + 2.2f, "the menu opening");
    PressAndWatch("PlayButton", 2.2f);
    PressAndWatch("ChapterButton0", 2.2f);
    PressAndWatch("LevelButton1", 2.3f);
    ASSERT_STREQ(Menu().ShownPanel(), "gun_select");
    PressAndWatch("SkinsButton", 1.0f);
    PressAndWatch("NextSkinButton", 0.5f);
    PressAndWatch("SkinBackButton", 1.0f);
    PressAndWatch("NextGunButton", 0.5f);
    PressAndWatch("GunBackButton", 1.0f);
    PressAndWatch("LevelBackButton", 1.0f);
    PressAndWatch("ChapterBackButton", 1.0f);
    ASSERT_STREQ(Menu().ShownPanel(), "main");
    Menu().OpenStore();
    Watch(1.0f, "in the store");
    PressAndWatch("StoreBackButton", 1.0f);
    Menu().ShowDailyReward();
    Watch(1.0f, "the daily rewards opening");
    PressAndWatch("ClaimRewardButton", 1.0f);
    PressAndWatch("CollectRewardButton", 1.0f);
}

}  // namespace
}  // namespace Kestrel
