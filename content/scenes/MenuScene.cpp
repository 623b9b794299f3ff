/*
 * Assembles the menu from game objects and wraps that work in a scene definition whose callback
 * runs it. The menu controller, the daily-reward window and the showroom come first, because the
 * panel builder takes all three. The callback also adds report sections, which a direct call to
 * BuildMenuScene leaves out.
 */
#include "content/scenes/MenuScene.h"

#include "content/menu/DailyRewardContent.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuShowroom.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "menu/DailyRewardsController.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/MenuController.h"
#include "menu/MenuReport.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressReport.h"

namespace Kestrel::Content {

void BuildMenuScene() {
    // Stays open until the function returns, so every object below is created and given its
    // settings within one batch.
    engine::Runtime::Batch batch(engine::Runtime::Current());
    engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();

    engine::GameObject& controller = engine::GameObject::Create("MenuController");
    auto& menu = controller.AddComponent<MenuController>();

    // Each menu scene keeps its own window: a copy kept across loads would
    // make the next menu's window destroy itself while the menu pointed at it.
    engine::GameObject& dailyObject = engine::GameObject::Create("DailyRewards");
    auto& rewards = dailyObject.AddComponent<DailyRewardsController>();
    rewards.isSingleton = false;
    rewards.rewards = DailyRewardContent::Week();
    auto& window = dailyObject.AddComponent<DailyRewardsLayout>();

    const Showroom room = BuildShowroom();
    BuildMenuPanels(menu, window, room);
}

engine::SceneDefinition MenuScene() {
    return {MenuSceneIndex, MenuSceneName, [] {
                BuildMenuScene();
                // Looked up when the callback runs, so the sections go to the runtime that is
                // current then.
                auto& report = engine::Runtime::Current().Module<engine::RunReport>();
                ProgressReport::AddSections(report);
                MenuReport::AddSection(report);
            }};
}

}  // namespace Kestrel::Content
