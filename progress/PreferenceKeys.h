// The keys of the game's entries in the preference store.
//
// Each entry is named here once so that every writer and reader uses the same
// text; the values are the game's own and must not change between builds,
// since stored preferences are looked up by them.
#pragma once

#include <fmt/format.h>

#include <string>

namespace Kestrel::PreferenceKeys {

// Choices handed from the menu to a chapter scene.
inline constexpr const char* SelectedChapter = "SelectedChapter";
inline constexpr const char* SelectedLevel = "SelectedLevel";
inline constexpr const char* SelectedGun = "SelectedGun";

// Per-launch and once-only front-end state.
inline constexpr const char* LevelStartedThisSession = "LevelStartedThisSession";
inline constexpr const char* LaunchCount = "LaunchCount";
inline constexpr const char* PrivacyAccepted = "PrivacyAccepted";
inline constexpr const char* RemoteConfigFetched = "RemoteConfigFetched";
inline constexpr const char* NotificationPermission = "NotificationPermission";

// One entry per chapter whose unlock panel can be shown (chapters 2, 3 and 4).
inline constexpr const char* ChapterUnlockShown2 = "ChapterUnlockShown2";
inline constexpr const char* ChapterUnlockShown3 = "ChapterUnlockShown3";
inline constexpr const char* ChapterUnlockShown4 = "ChapterUnlockShown4";

// Player rank.
inline constexpr const char* PlayerRank = "PlayerRank";
inline constexpr const char* RankChapter = "RankChapter";
// Formatted with the chapter index and the unlocked count, in that order.
inline constexpr const char* RankRefreshFlagPattern = "RankRefreshFlag_{}_{}";

// Daily rewards.
inline constexpr const char* DailyLastClaimTime = "DailyLastClaimTime";
inline constexpr const char* DailyLastClaimDay = "DailyLastClaimDay";
inline constexpr const char* DailyDebugHours = "DailyDebugHours";

// Once-only analytics events; the numbered milestone is formatted with its number.
inline constexpr const char* MilestoneSentFlag = "MilestoneSent";
inline constexpr const char* LevelMilestoneSentFlagPattern = "LevelMilestoneSent_{}";
inline constexpr const char* FirstGameStartSentFlag = "FirstGameStartSent";

inline std::string RankRefreshFlag(int chapter, int unlockedCount) {
    return fmt::format(fmt::runtime(RankRefreshFlagPattern), chapter, unlockedCount);
}

inline std::string LevelMilestoneSentFlag(int number) {
    return fmt::format(fmt::runtime(LevelMilestoneSentFlagPattern), number);
}

}  // namespace Kestrel::PreferenceKeys
