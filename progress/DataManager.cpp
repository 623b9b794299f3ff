/*
 * Builds a fresh document and repairs a stored one from the same two helpers, FreshGun and
 * FreshSkinList, so a filled-in entry equals a new one. Upgrade is meant to run after a document
 * is read: it settles the skin-list layout first, then fills the remaining gaps.
 */
#include "progress/DataManager.h"

#include <charconv>

#include "progress/ProgressTexts.h"

namespace Kestrel {

DataManager::DataManager() { SetDefaults(); }

GunInfo DataManager::FreshGun(std::size_t index) {
    GunInfo gun;
    // The name table is indexed unchecked; both callers keep index below GunCount.
    gun.gunName = ProgressTexts::GunNames[index];
    // Guns not yet owned carry the same text that a new balance starts with.
    gun.gunStatus = index == 0 ? ProgressTexts::GunUnlockedMarker : ProgressTexts::StartingBalance;
    gun.skinStatus = FreshSkinList();
    return gun;
}

std::vector<bool> DataManager::FreshSkinList() {
    std::vector<bool> skins(FreshSkinCount, false);
    skins[0] = true;
    return skins;
}

void DataManager::SetDefaults() {
    TotalLevelsUnlockedChapter1 = ProgressTexts::InitialUnlockedLevels;
    TotalLevelsUnlocedChapter2 = ProgressTexts::InitialUnlockedLevels;
    TotalLevelsUnlockedChapter3 = ProgressTexts::InitialUnlockedLevels;
    TotalLevelsUnlockedChapter4 = ProgressTexts::InitialUnlockedLevels;
    UserCurrentCoins = ProgressTexts::StartingBalance;
    UserCurrentGems = ProgressTexts::StartingBalance;
    gunInfo.clear();
    for (std::size_t i = 0; i < GunCount; ++i) gunInfo.push_back(FreshGun(i));
    InitSkinLists(false);
}

void DataManager::InitSkinLists(bool extend) {
    for (GunInfo& gun : gunInfo) {
        if (!extend) {
            gun.skinStatus = FreshSkinList();
        } else if (gun.skinStatus) {
            // The growth is fixed whatever the old length: 4 skins become 6, and 5 become 7. Owned
            // entries keep their index because the new ones go at the end.
            gun.skinStatus->insert(gun.skinStatus->end(), SkinsAddedByExtension, false);
        }
    }
}

bool DataManager::Upgrade() {
    // The order matters: MakeWhole would give gun 0 a fresh list in place of a missing one and so
    // hide the sign that all guns need new lists. Both results are stored before they are
    // combined, since a direct || would skip MakeWhole after an upgrade.
    const bool upgraded = UpgradeSkinLists();
    const bool completed = MakeWhole();
    return upgraded || completed;
}

// Older builds stored fewer skins per gun; gun 0 tells which layout a file has,
// and files in the field rely on exactly this rule.
bool DataManager::UpgradeSkinLists() {
    // With no guns there is no layout to judge; MakeWhole then adds all of them.
    if (gunInfo.empty()) return false;
    const std::optional<std::vector<bool>>& first = gunInfo[0].skinStatus;
    if (!first) {
        InitSkinLists(false);
        return true;
    }
    if (first->size() < FreshSkinCount) {
        InitSkinLists(true);
        return true;
    }
    return false;
}

// The menu and the equipment handler index these lists without checking, so
// a damaged document must not reach them with holes.
bool DataManager::MakeWhole() {
    bool changed = false;
    // A document with 5 guns gains fresh guns 5, 6 and 7; guns beyond GunCount are kept.
    while (gunInfo.size() < GunCount) {
        gunInfo.push_back(FreshGun(gunInfo.size()));
        changed = true;
    }
    for (GunInfo& gun : gunInfo) {
        if (!gun.skinStatus || gun.skinStatus->empty()) {
            gun.skinStatus = FreshSkinList();
            changed = true;
        }
        // The list has at least one entry by now, so falling back to skin 0 is always a valid
        // index.
        const auto skins = static_cast<std::int32_t>(gun.skinStatus->size());
        if (gun.currentSkinEquipped < 0 || gun.currentSkinEquipped >= skins) {
            gun.currentSkinEquipped = 0;
            changed = true;
        }
    }
    return changed;
}

std::optional<std::int32_t> DataManager::ParseNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits: "12a", " 7", "+7" and "2147483648" all give
    // nullopt, while "-5" is accepted.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::string DataManager::FormatNumber(std::int32_t value) { return std::to_string(value); }

}  // namespace Kestrel
