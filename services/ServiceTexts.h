// The text constants of the advert, remote configuration, consent and
// analytics side of the game: unit and placement identifiers, remote keys,
// event and parameter names, and the built-in level table. Stored flags and
// recorded event names are looked up by these texts, so they must not change
// between builds.
#pragma once

namespace Kestrel::ServiceTexts {

// Advert units of the primary service and placements of the fallback network.
inline constexpr const char* BannerUnit = "kestrel-banner-top";
inline constexpr const char* InterstitialUnit = "kestrel-interstitial";
inline constexpr const char* RewardedUnit = "kestrel-rewarded";
inline constexpr const char* AppOpenUnit = "kestrel-app-open";
inline constexpr const char* FallbackGameId = "kestrel-local";
inline constexpr const char* FallbackInterstitialPlacement = "Interstitial_Fallback";
inline constexpr const char* FallbackRewardedPlacement = "Rewarded_Fallback";
inline constexpr const char* FallbackBannerPlacement = "Banner_Fallback";

// Remote configuration.
inline constexpr const char* RemoteAdValueKey = "remote_ad_value";
inline constexpr const char* RemoteLevelTableKey = "level_table";
inline constexpr const char* DefaultLevelTable =
    R"({"levels":[)"
    R"({"level_number":1,"no_of_waves":1,"enemies_each_wave":3},)"
    R"({"level_number":2,"no_of_waves":2,"enemies_each_wave":3},)"
    R"({"level_number":3,"no_of_waves":2,"enemies_each_wave":4},)"
    R"({"level_number":4,"no_of_waves":2,"enemies_each_wave":5},)"
    R"({"level_number":5,"no_of_waves":3,"enemies_each_wave":4},)"
    R"({"level_number":6,"no_of_waves":3,"enemies_each_wave":5},)"
    R"({"level_number":7,"no_of_waves":3,"enemies_each_wave":6},)"
    R"({"level_number":8,"no_of_waves":4,"enemies_each_wave":5},)"
    R"({"level_number":9,"no_of_waves":4,"enemies_each_wave":6},)"
    R"({"level_number":10,"no_of_waves":5,"enemies_each_wave":6}]})";

// Analytics events and parameters.
inline constexpr const char* ProgressEvent = "game_progress";
inline constexpr const char* DailyRewardEvent = "daily_reward";
inline constexpr const char* KindParameter = "kind";
inline constexpr const char* ValueParameter = "value";
inline constexpr const char* DailyValueParameter = "reward";
inline constexpr const char* DailyPrefix = "daily_";
inline constexpr const char* DefaultParameterText = "none";
inline constexpr const char* MilestoneEvent = "milestone_reached";
inline constexpr const char* LevelMilestoneEventPattern = "level_milestone_{}";
inline constexpr const char* FirstGameStartEvent = "first_game_start";
inline constexpr const char* PersonalisationProperty = "allow_personalized_ads";
inline constexpr const char* PersonalisationValue = "true";
inline constexpr const char* NotificationPermissionName = "android.permission.POST_NOTIFICATIONS";
inline constexpr const char* EnvironmentName = "production";

}  // namespace Kestrel::ServiceTexts
