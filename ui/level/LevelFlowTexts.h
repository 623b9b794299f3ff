// Text constants of the in-level flow: the pending advert bonuses, the
// progress-event kinds and the level-flow event.
#pragma once

namespace Kestrel::UserInterface::LevelFlowTexts {

inline constexpr const char* NoPendingReward = "";
inline constexpr const char* CompletePanelBonus = "LevelCompleteDoubleCoins";
inline constexpr const char* FailedPanelBonus = "LevelFailedSkip";

inline constexpr const char* LevelCompleteKind = "level_complete";
inline constexpr const char* LevelFailedKind = "level_failed";
inline constexpr const char* LevelUnlockedKind = "level_unlocked";

inline constexpr const char* LevelFlowEvent = "level_flow";
inline constexpr const char* RestartParameter = "restart";
inline constexpr const char* NextLevelParameter = "next_level";
inline constexpr const char* LevelValuePrefix = "level_";

}  // namespace Kestrel::UserInterface::LevelFlowTexts
