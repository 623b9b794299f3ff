// The progress document: coins, gems, the unlocked levels of the four
// chapters and one GunInfo per gun. Numbers are kept as decimal texts, as the
// stored JSON has them; readers parse at each use (ParseNumber) and writers
// format the new value back (FormatNumber), then call GlobalManager::Save.
// A new document always starts with the fresh values, so a stored one is read
// over them and fields it lacks keep those values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/GunInfo.h"

namespace Kestrel {

class DataManager final {
public:
    static constexpr std::size_t GunCount = 8;
    static constexpr std::size_t FreshSkinCount = 6;
    // Skins added to every gun when an older document is extended.
    static constexpr std::size_t SkinsAddedByExtension = 2;

    DataManager();

    // Every field to its fresh value: 8 guns, only gun 0 owned, 6 skins each
    // with only skin 0 owned.
    void SetDefaults();
    // false: every gun gets a new list of FreshSkinCount entries with only entry
    // 0 owned. true: every gun's existing list grows by SkinsAddedByExtension
    // locked entries (a gun without a list is left alone).
    void InitSkinLists(bool extend);

    // Brings a stored document up to date: the skin-list upgrade keyed on gun 0
    // (missing list: fresh lists for all; 5 or fewer: extend all), then makes
    // it whole: missing guns appended fresh, missing or empty skin lists fresh,
    // an equipped skin outside its list back to 0. True when anything changed
    // (the caller then saves).
    bool Upgrade();

    static std::optional<std::int32_t> ParseNumber(const std::string& text);
    static std::string FormatNumber(std::int32_t value);

    bool operator==(const DataManager&) const = default;

    std::string TotalLevelsUnlockedChapter1;
    std::string TotalLevelsUnlocedChapter2;  // the stored key is spelled so
    std::string TotalLevelsUnlockedChapter3;
    std::string TotalLevelsUnlockedChapter4;
    std::string UserCurrentCoins;
    std::string UserCurrentGems;
    std::vector<GunInfo> gunInfo;

private:
    static GunInfo FreshGun(std::size_t index);
    static std::vector<bool> FreshSkinList();
    bool UpgradeSkinLists();
    bool MakeWhole();
};

}  // namespace Kestrel
