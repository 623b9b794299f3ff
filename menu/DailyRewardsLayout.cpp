/*
 * Drives a daily-reward window from the state kept by the controller on the same object. Start
 * builds a tile per reward, and RefreshTiles then turns the controller's available and last day
 * into tile states, button visibility and m_ReadyToClaim. While that flag is false, Update keeps
 * the countdown running, and at zero the tiles are refreshed. A claim comes back through the claim
 * listener, which fills the reward panel and copies the reward into m_ShownReward. Doubling works
 * from that copy, which lives until the panel closes or this object is disabled.
 */
#include "menu/DailyRewardsLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/UiSystem.h"
#include "menu/DailyRewardsController.h"
#include "menu/MenuBalance.h"
#include "menu/MenuServices.h"

namespace Kestrel {

DailyRewardsController* DailyRewardsLayout::Controller() const { return m_Controller.Get(); }

bool DailyRewardsLayout::IsOpen() const {
    const engine::GameObject* window = canvas.Get();
    return window != nullptr && window->ActiveSelf();
}

void DailyRewardsLayout::Awake() {
    if (engine::GameObject* window = canvas.Get()) window->SetActive(false);
    m_Controller = engine::Handle<DailyRewardsController>(GetComponent<DailyRewardsController>());
    if (!m_Controller) engine::Log::Error("{}: no daily reward controller on this object", Name());
}

void DailyRewardsLayout::OnEnable() {
    DailyRewardsController* controller = Controller();
    if (controller == nullptr) return;
    // Both lambdas capture this, so the returned ids are kept for OnDisable to take the listeners
    // off again. Without that, each re-enable would add another pair and one claim would be
    // handled twice.
    m_ClaimListener = controller->AddClaimListener([this](std::int32_t day) { OnPrizeClaimed(day); });
    m_InitializeListener =
        controller->AddInitializeListener([this](bool error, const std::string&) { OnControllerInitialized(error); });
}

void DailyRewardsLayout::OnDisable() {
    if (DailyRewardsController* controller = Controller()) {
        controller->RemoveClaimListener(m_ClaimListener);
        controller->RemoveInitializeListener(m_InitializeListener);
    }
    // An advert that pays after this point finds no reward, so OnRewardEarned ignores it.
    m_ShownReward.reset();
}

void DailyRewardsLayout::Start() {
    // The tiles must exist before the RefreshTiles call below gives them their states. The button
    // handlers are added here and not in OnEnable, so switching the object off and on does not add
    // them again.
    CreateTiles();
    if (engine::GameObject* debug = panelDebug.Get()) debug->SetActive(isDebug);
    // Stays hidden until RefreshTiles finds nothing to claim; with no controller RefreshTiles
    // returns early and the button remains hidden.
    if (engine::Button* close = buttonClose.Get()) close->GetGameObject().SetActive(false);
    if (engine::Button* claim = buttonClaim.Get()) claim->Clicked().AddListener(*this, &DailyRewardsLayout::OnClaimClicked);
    if (engine::Button* closeReward = buttonCloseReward.Get()) {
        closeReward->Clicked().AddListener(*this, &DailyRewardsLayout::OnRewardPanelClosed);
    }
    if (engine::Button* close = buttonClose.Get()) close->Clicked().AddListener(*this, &DailyRewardsLayout::CloseWindow);
    if (engine::Button* close = buttonCloseWindow.Get()) {
        close->Clicked().AddListener(*this, &DailyRewardsLayout::CloseWindow);
    }
    if (engine::GameObject* bonus = x2BonusReward.Get()) {
        if (auto* button = bonus->GetComponent<engine::Button>()) {
            button->Clicked().AddListener(*this, &DailyRewardsLayout::DoubleRewardRequest);
        }
    }
    // The testing panel's buttons do nothing in a released game.
    for (const auto& debugButton : {buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene}) {
        if (engine::Button* button = debugButton.Get()) button->Clicked().AddListener([] {});
    }
    RefreshTiles();
}

void DailyRewardsLayout::Update() {
    if (DailyRewardsController* controller = Controller()) controller->TickClock();
    RefreshCountdown();
}

void DailyRewardsLayout::CreateTiles() {
    DailyRewardsController* controller = Controller();
    engine::RectTransform* group = dailyRewardsGroup.Get();
    if (controller == nullptr || group == nullptr || !dailyRewardPrefab || !dailyRewardPrefab->IsValid()) {
        engine::Log::Error("{}: the daily reward window lacks its controller, tile strip or tile template", Name());
        return;
    }
    // Days count from 1, so 7 rewards give days 1 to 7. GetReward must return an entry for each of
    // them, because its result is dereferenced directly.
    for (std::int32_t day = 1; day <= static_cast<std::int32_t>(controller->rewards.size()); ++day) {
        engine::GameObject& tile = engine::Instantiate(*dailyRewardPrefab, engine::Vector3::Zero(),
                                                       engine::Quaternion::Identity(), &group->GetTransform());
        tile.GetTransform().SetLocalScale(engine::Vector3::One());
        DailyRewardGfx* gfx = tile.GetComponent<DailyRewardGfx>();
        // The tiles share one template, so if one lacks the component the rest would too: the new
        // instance is destroyed and the loop ends.
        if (gfx == nullptr) {
            engine::Log::Error("{}: the tile template has no DailyRewardGfx", Name());
            engine::Destroy(tile);
            return;
        }
        gfx->reward = *controller->GetReward(day);
        gfx->day = day;
        gfx->ShowReward();
        m_Tiles.emplace_back(gfx);
    }
}

void DailyRewardsLayout::RefreshTiles() {
    DailyRewardsController* controller = Controller();
    if (controller == nullptr) return;
    controller->CheckRewards();
    bool claimable = false;
    for (const auto& handle : m_Tiles) {
        DailyRewardGfx* tile = handle.Get();
        if (tile == nullptr) continue;
        // The available day is tested first because it also lies past the last claimed one. With
        // last reward 2 and available reward 3, days 1 and 2 become claimed, day 3 available, and
        // day 4 onwards unavailable.
        if (tile->day == controller->AvailableReward()) {
            tile->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            claimable = true;
        } else if (tile->day > controller->LastReward()) {
            tile->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        } else {
            tile->state = DailyRewardState::CLAIMED;
        }
        tile->Refresh();
    }
    // Claim and close are opposites: one shows exactly when the other is hidden.
    if (engine::Button* claim = buttonClaim.Get()) claim->GetGameObject().SetActive(claimable);
    if (engine::Button* close = buttonClose.Get()) close->GetGameObject().SetActive(!claimable);
    if (claimable) {
        ScrollToCurrentDay();
        if (engine::Text* due = textTimeDue.Get()) due->SetText(ReadyText);
    }
    // Overwrites whatever the caller put in the flag, so after a refresh it reflects the tiles
    // alone. False lets RefreshCountdown write the time again from the next Update.
    m_ReadyToClaim = claimable;
}

void DailyRewardsLayout::ScrollToCurrentDay() {
    DailyRewardsController* controller = Controller();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (controller == nullptr || scroll == nullptr || controller->rewards.empty()) return;
    // The layout is brought up to date first, so that the scroll position applies to the strip as
    // it now stands, new tiles included.
    if (engine::Runtime::HasCurrent()) {
        if (auto* ui = engine::Runtime::Current().FindModule<engine::UiSystem>()) ui->RefreshLayout();
    }
    const auto count = static_cast<float>(controller->rewards.size());
    const float tiles = static_cast<float>(m_Tiles.size());
    // The number of claimed days is also the zero-based index of the next tile, held to the last
    // tile. With 7 rewards and 7 tiles, last reward 3 scrolls to 3/7, and last reward 7 is held to
    // 6/7. With no tiles the position is 0.
    const float day = std::min(static_cast<float>(controller->LastReward()), std::max(tiles - 1.0f, 0.0f));
    scroll->SetHorizontalNormalizedPosition(day / count);
}

void DailyRewardsLayout::OnControllerInitialized(bool error) {
    if (error) {
        if (engine::GameObject* window = canvas.Get()) window->SetActive(false);
        return;
    }
    RefreshTiles();
    // Needed although RefreshTiles can scroll too: it does so only when a reward is claimable.
    ScrollToCurrentDay();
    RefreshCountdown();
}

void DailyRewardsLayout::RefreshCountdown() {
    if (m_ReadyToClaim) return;
    DailyRewardsController* controller = Controller();
    if (controller == nullptr) return;
    const auto remaining = controller->GetTimeUntilNextReward();
    if (remaining.count() <= 0) {
        // RefreshTiles replaces this value with its own finding. If no tile turns out to be
        // claimable, the flag falls back to false and the next Update checks the time again.
        m_ReadyToClaim = true;
        RefreshTiles();
        ScrollToCurrentDay();
        return;
    }
    if (engine::Text* due = textTimeDue.Get()) {
        // fmt::runtime moves the format check to run time, so a CountdownFormat with a second
        // placeholder would throw fmt::format_error here.
        due->SetText(fmt::format(fmt::runtime(CountdownFormat), DailyRewardsController::FormatTimeSpan(remaining)));
    }
}

void DailyRewardsLayout::ShowDailyReward() {
    if (engine::GameObject* window = canvas.Get()) window->SetActive(true);
    ScrollToCurrentDay();
}

void DailyRewardsLayout::CloseWindow() {
    if (engine::GameObject* window = canvas.Get()) window->SetActive(false);
}

void DailyRewardsLayout::OnClaimClicked() {
    if (DailyRewardsController* controller = Controller()) controller->ClaimPrize();
    // The refresh sets the flag again if another reward is due; otherwise the countdown takes
    // over.
    m_ReadyToClaim = false;
    RefreshTiles();
}

void DailyRewardsLayout::OnPrizeClaimed(std::int32_t day) {
    DailyRewardsController* controller = Controller();
    const RewardPrint* reward = controller ? controller->GetReward(day) : nullptr;
    if (reward == nullptr) return;
    if (engine::GameObject* panel = panelReward.Get()) panel->SetActive(true);
    if (engine::Image* image = imageReward.Get()) image->SetSprite(reward->sprite);
    // A copy, not a pointer into the controller's list, so the doubled payment matches what the
    // panel showed.
    m_ShownReward = *reward;
    if (engine::Text* text = textReward.Get()) {
        // A reward of 0 or less shows its unit alone; an amount of 50 shows as "50" followed by
        // the unit.
        text->SetText(reward->reward <= 0 ? reward->unit
                                          : fmt::format(fmt::runtime(RewardFormat), reward->reward, reward->unit));
    }
    if (engine::GameObject* bonus = x2BonusReward.Get()) {
        if (reward->unit == CoinsUnit) bonus->SetActive(true);
        if (reward->unit == GemsUnit) bonus->SetActive(false);
    }
    m_ShownDay = day;
    m_Doubled = false;
}

void DailyRewardsLayout::DoubleRewardRequest() { MenuServices::ShowRewarded(*this); }

void DailyRewardsLayout::OnRewardEarned() {
    // One advert doubles one claim: a second reward call, or one after the
    // panel has gone, pays nothing more.
    if (m_Doubled || !m_ShownReward) {
        engine::Log::Warning("{}: a rewarded advert paid with no reward left to double; ignored", Name());
        return;
    }
    // Set before anything is paid, so a repeated call is turned away by the check above.
    m_Doubled = true;
    if (engine::GameObject* panel = panelReward.Get()) {
        // Off and on again, so that whatever reacts to the panel being enabled runs a second time
        // for the doubled reward.
        panel->SetActive(false);
        panel->SetActive(true);
    }
    if (engine::GameObject* bonus = x2BonusReward.Get()) bonus->SetActive(false);
    // Pays the single amount again, while the text below shows both payments together: 50 is
    // granted and 100 is shown. The shown sum stops at the 32-bit maximum.
    DailyRewardsController::Grant(*m_ShownReward);
    if (engine::Text* text = textReward.Get()) {
        text->SetText(fmt::format(fmt::runtime(RewardFormat), MenuBalance::SaturatingAdd(m_ShownReward->reward,
                                                                                           m_ShownReward->reward),
                                  m_ShownReward->unit));
    }
}

void DailyRewardsLayout::OnRewardPanelClosed() {
    if (engine::GameObject* panel = panelReward.Get()) panel->SetActive(false);
    DailyRewardsController* controller = Controller();
    // The controller's keepOpen decides whether the window outlives the reward panel; with no
    // controller it closes.
    if (engine::GameObject* window = canvas.Get()) window->SetActive(controller ? controller->keepOpen : false);
    MenuServices::LogDailyRewardEvent(std::to_string(m_ShownDay), m_Doubled ? DoubledKind : NormalKind);
    // The reward panel is done with: a late advert reward has nothing to double.
    m_ShownReward.reset();
}

}  // namespace Kestrel
