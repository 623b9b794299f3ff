// The item database: every item definition of the game, by category, and
// the declared property names. The shipped database is an asset of the
// resource registry, found under DefaultFolder the first time someone asks
// for it and cached for the rest of the run (of the current runtime).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "items/model/ItemCategory.h"
#include "items/model/ItemProperty.h"

namespace Kestrel {

class ItemDatabase {
public:
    // Every ItemDatabase asset under this folder is a candidate; the first by path wins.
    static constexpr const char* DefaultFolder = "Items/Databases";

    ItemDatabase() = default;
    ItemDatabase(std::vector<ItemCategory> categories, std::vector<ItemProperty::Definition> properties);

    // The cached database of the current runtime, loaded on first use. None
    // (without a log line) while the resources hold no database; the next
    // call looks again.
    static std::shared_ptr<const ItemDatabase> GetDefault();

    // Name lookups: the first definition of a name, in category order, wins.
    bool TryGetItem(std::string_view name, const ItemData*& data) const;
    const ItemData* GetItem(std::string_view name) const;

    const std::vector<ItemCategory>& Categories() const { return m_Categories; }
    // Exact, case-sensitive; none when absent.
    const ItemCategory* GetCategory(std::string_view name) const;
    // A category drawn uniformly; none when the database has no category.
    const ItemCategory* GetRandomCategory() const;
    std::vector<std::string> GetCategoryNames() const;
    int GetItemCount() const;

    // An empty definition when the index is out of range.
    ItemProperty::Definition GetPropertyDefinition(int index) const;
    // An empty definition when no declared name matches.
    ItemProperty::Definition FindPropertyDefinition(std::string_view name) const;
    std::vector<std::string> GetPropertyNames() const;

    // Rebuilds the name lookup from the categories; runs at construction.
    void BuildLookup();

private:
    struct Location {
        std::size_t category;
        std::size_t item;
    };

    std::vector<ItemCategory> m_Categories;
    std::vector<ItemProperty::Definition> m_ItemProperties;
    // Indices rather than pointers, so a copied database looks up its own definitions.
    std::unordered_map<std::string, Location> m_Items;
};

}  // namespace Kestrel
