// The menu's own texts: labels, prefixes, addresses and log lines. Shown to
// the player or written to the log; stored nowhere, so they may change freely.
#pragma once

namespace Kestrel::MenuTexts {

// Level buttons read "DAY 21": the prefix and the level's number in the whole game.
inline constexpr const char* LevelLabelPrefix = "DAY ";
inline constexpr const char* GunPricePrefix = "";
inline constexpr const char* SkinCostPrefix = "";

inline constexpr const char* PrivacyPolicyUrl = "https://kestrel.example/privacy";
inline constexpr const char* RateUsUrl = "https://kestrel.example/rate";

inline constexpr const char* NotificationErrorPrefix = "Notification permission request failed: ";
inline constexpr const char* ConsentFormErrorPrefix = "Consent form failed: ";

// The store event logged when a gun is bought.
inline constexpr const char* GunBoughtEvent = "store_gun_bought";
inline constexpr const char* GunBoughtParameter = "gun";
inline constexpr const char* GunBoughtValuePrefix = "gun_";

}  // namespace Kestrel::MenuTexts
