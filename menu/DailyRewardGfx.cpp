/*
 * Draws a tile from its public fields: ShowReward writes the texts and picture, and Refresh sets
 * the look that follows from state. Neither runs by itself when a field changes, so whoever sets
 * the fields calls them afterwards.
 */
#include "menu/DailyRewardGfx.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/CanvasGroup.h"

namespace Kestrel {

void DailyRewardGfx::Awake() {
    // Remembered before Refresh can replace it with spriteClaim; this is the sprite an unclaimable
    // tile goes back to.
    if (engine::Image* background = imageRewardBackground.Get()) m_DefaultBackground = background->GetSprite();
}

void DailyRewardGfx::ShowReward() {
    if (engine::Text* text = textDay.Get()) text->SetText(fmt::format(fmt::runtime(DayFormat), day));
    if (engine::Text* text = textReward.Get()) {
        // An amount of 0 or less shows the unit text alone. Otherwise 50 of unit "coins" reads "50
        // coins" with showRewardName and "50" without.
        if (reward.reward <= 0) {
            text->SetText(reward.unit);
        } else if (showRewardName) {
            text->SetText(std::string(RewardNamePrefix) + std::to_string(reward.reward) + RewardNameSeparator +
                          reward.unit);
        } else {
            text->SetText(std::to_string(reward.reward));
        }
    }
    if (engine::Image* image = imageReward.Get()) image->SetSprite(reward.sprite);
}

void DailyRewardGfx::Refresh() {
    const bool claimable = state == DailyRewardState::UNCLAIMED_AVAILABLE;
    if (engine::Image* background = imageRewardBackground.Get()) {
        background->SetSprite(claimable ? spriteClaim : m_DefaultBackground);
    }
    const float scale = claimable ? ClaimableScale : 1.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = &GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(claimable ? 1.0f : DimmedOpacity);
    if (engine::GameObject* glow = shine.Get()) glow->SetActive(claimable);
}

}  // namespace Kestrel
