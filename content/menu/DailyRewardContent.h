// The daily-reward cycle of the menu (a week of coins and gems) and the day
// tile the window lays out for each day.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "menu/RewardPrint.h"

namespace Kestrel::Content::DailyRewardContent {

inline constexpr float TileWidth = 130.0f;
inline constexpr float TileHeight = 170.0f;

std::vector<RewardPrint> Week();
engine::TemplateRef Tile();

}  // namespace Kestrel::Content::DailyRewardContent
