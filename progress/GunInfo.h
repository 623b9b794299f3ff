// One gun's lasting progress: whether it is owned, which skins are owned and
// which one is equipped. A plain record; absent texts and lists are kept as
// none so that a stored document reads back exactly as it was written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrel {

struct GunInfo {
    // Written into the document for people reading it; the game never reads it.
    std::optional<std::string> gunName;
    // ProgressTexts::GunUnlockedMarker when owned; any other text (or none) is locked.
    std::optional<std::string> gunStatus;
    // Owned flag per skin, by the skin's index in the menu.
    std::optional<std::vector<bool>> skinStatus;
    std::int32_t currentSkinEquipped = 0;

    bool operator==(const GunInfo&) const = default;
};

}  // namespace Kestrel
