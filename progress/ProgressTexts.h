// The fixed texts of a fresh progress document. Stored documents hold these
// texts, so they must stay the same in every build that reads old files.
#pragma once

#include <array>

namespace Kestrel::ProgressTexts {

// Levels unlocked in each chapter of a fresh document.
inline constexpr const char* InitialUnlockedLevels = "1";
// Fresh coin and gem balance, and the status of a gun not yet owned.
inline constexpr const char* StartingBalance = "0";
// The status of an owned gun; differs from StartingBalance.
inline constexpr const char* GunUnlockedMarker = "Unlocked";

inline constexpr std::array<const char*, 8> GunNames = {
    "Pistol", "Revolver", "Uzi", "Shotgun", "AK47", "M4", "Sniper", "Minigun",
};

}  // namespace Kestrel::ProgressTexts
