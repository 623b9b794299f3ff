// One day's tile of the daily-reward window: the day, the reward and its
// picture, drawn bright and a little larger while it is the one to claim.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/RewardPrint.h"

namespace Kestrel {

class DailyRewardGfx final : public engine::Behaviour {
public:
    static constexpr const char* DayFormat = "DAY {}";
    static constexpr const char* RewardNamePrefix = "";
    static constexpr const char* RewardNameSeparator = " ";
    static constexpr float ClaimableScale = 1.1f;
    static constexpr float DimmedOpacity = 0.5f;

    bool showRewardName = false;
    engine::Handle<engine::Text> textDay;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Image> imageRewardBackground;
    engine::Handle<engine::Image> imageReward;
    // The glow over the claimable tile.
    engine::Handle<engine::GameObject> shine;
    std::shared_ptr<const engine::Sprite> spriteClaim;

    std::int32_t day = 0;
    RewardPrint reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void ShowReward();
    void Refresh();

protected:
    void Awake() override;

private:
    std::shared_ptr<const engine::Sprite> m_DefaultBackground;
};

}  // namespace Kestrel
