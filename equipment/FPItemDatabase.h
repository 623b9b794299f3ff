// What the arms rig can hold: the first-person entry of every equippable
// item by name, and the unarmed entry for no item and for any name the
// database does not know. The shipped database is an asset under
// DefaultFolder, loaded the first time someone asks and cached for the rest
// of the run (of the current runtime).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "equipment/FPItem.h"

namespace Kestrel {

class FPItemDatabase {
public:
    // Every FPItemDatabase asset under this folder is a candidate; the first by path wins.
    static constexpr const char* DefaultFolder = "Equipment/FPItemDatabases";

    FPItemDatabase() = default;
    FPItemDatabase(FPItem unarmed, std::vector<FPItem> items);

    // None while the resources hold no database; the next call looks again.
    static std::shared_ptr<const FPItemDatabase> GetDefault();

    // The unarmed entry for an empty or unknown name.
    const FPItem& GetItem(std::string_view name) const;
    const FPItem& GetUnarmed() const { return m_FPUnarmed; }
    const std::vector<FPItem>& Items() const { return m_FPItems; }

private:
    // The first entry of a name wins.
    void BuildLookup();

    FPItem m_FPUnarmed;
    std::vector<FPItem> m_FPItems;
    // Indexes into m_FPItems, so a copied database looks up its own entries.
    std::unordered_map<std::string, std::size_t> m_Items;
};

}  // namespace Kestrel
