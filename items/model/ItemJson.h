// Items and the item database in JSON. A loader returns a result with a
// message instead of throwing; the library's exceptions stop here.
//
// An item: {"name": "Pistol", "count": 1,
//           "properties": [{"name": "Magazine", "current": 12, "default": 12}]}
// A database: {"properties": ["Magazine", ...],
//              "categories": [{"name": "Guns", "items": [ITEM DEFINITION, ...]}]}
// An item definition: {"name", "stackSize" (1), "onlyOneStack" (false),
//                      "icon" (text), "descriptions" ([text]), "properties" (as above)};
// its category is the one it is listed in.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "items/model/ItemData.h"

namespace Kestrel {

class ItemDatabase;
class SaveableItem;

// What a definition refers to outside the document: its icon by the icon's
// name, its world object by the item. Either may be left empty.
struct ItemAssetLinks {
    std::function<ItemData::IconRef(const std::string& iconName)> Icon;
    std::function<engine::TemplateRef(const ItemData& item)> WorldObject;
};

struct ItemDatabaseReadResult {
    std::shared_ptr<ItemDatabase> database;
    std::string error;
    explicit operator bool() const { return database != nullptr; }
};

struct SaveableItemReadResult {
    std::shared_ptr<SaveableItem> item;
    std::string error;
    explicit operator bool() const { return item != nullptr; }
};

ItemDatabaseReadResult ReadItemDatabase(std::string_view text, const ItemAssetLinks& links);

nlohmann::json SaveableItemToJson(const SaveableItem& item);
// Runs the item's restore hook.
SaveableItemReadResult SaveableItemFromJson(const nlohmann::json& json);

}  // namespace Kestrel
