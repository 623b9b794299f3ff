// One day's reward of the daily-reward cycle, set in the scene: a unit (coins,
// gems, or any other text for a reward that adds nothing), an amount and a picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Kestrel {

inline constexpr const char* CoinsUnit = "Coins";
inline constexpr const char* GemsUnit = "Gems";

struct RewardPrint {
    std::string unit;
    std::int32_t reward = 0;
    std::shared_ptr<const engine::Sprite> sprite;
};

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

}  // namespace Kestrel
