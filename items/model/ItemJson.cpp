#include "items/model/ItemJson.h"

#include <fmt/format.h>

#include <vector>

#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

using nlohmann::json;

ItemPropertyList ReadProperties(const json& list) {
    ItemPropertyList properties;
    for (const json& entry : list) {
        const float current = entry.value("current", 0.0f);
        const float initial = entry.value("default", current);
        properties.Add(std::make_shared<ItemProperty::Value>(entry.at("name").get<std::string>(),
                                                             ItemProperty::Float(current, initial)));
    }
    return properties;
}

ItemData ReadDefinition(const json& entry, const std::string& category, const ItemAssetLinks& links) {
    ItemData data(entry.at("name").get<std::string>(), entry.value("stackSize", 1));
    data.SetCategory(category);
    data.SetOnlyOneStackAllowed(entry.value("onlyOneStack", false));
    if (entry.contains("icon") && links.Icon) data.SetIcon(links.Icon(entry.at("icon").get<std::string>()));
    for (const json& line : entry.value("descriptions", json::array())) {
        data.Descriptions().Add({line.get<std::string>()});
    }
    data.Properties() = ReadProperties(entry.value("properties", json::array()));
    if (links.WorldObject) data.SetWorldObject(links.WorldObject(data));
    return data;
}

}  // namespace

ItemDatabaseReadResult ReadItemDatabase(std::string_view text, const ItemAssetLinks& links) {
    try {
        const json document = json::parse(text);
        std::vector<ItemProperty::Definition> properties;
        for (const json& name : document.value("properties", json::array())) {
            properties.push_back({name.get<std::string>()});
        }
        std::vector<ItemCategory> categories;
        for (const json& entry : document.at("categories")) {
            ItemCategory category(entry.at("name").get<std::string>());
            for (const json& item : entry.value("items", json::array())) {
                category.Items().push_back(ReadDefinition(item, category.Name(), links));
            }
            categories.push_back(std::move(category));
        }
        return {std::make_shared<ItemDatabase>(std::move(categories), std::move(properties)), {}};
    } catch (const json::exception& error) {
        return {nullptr, fmt::format("item database: {}", error.what())};
    }
}

json SaveableItemToJson(const SaveableItem& item) {
    json properties = json::array();
    for (const auto& value : item.Properties()) {
        if (!value) continue;
        const ItemProperty::Float number = value->GetFloat();
        properties.push_back({{"name", value->Name()}, {"current", number.Current()}, {"default", number.Default()}});
    }
    return {{"name", item.Name()}, {"count", item.CurrentInStack()}, {"properties", properties}};
}

SaveableItemReadResult SaveableItemFromJson(const json& document) {
    try {
        std::string name = document.at("name").get<std::string>();
        const int count = document.value("count", 1);
        ItemPropertyList properties = ReadProperties(document.value("properties", json::array()));
        return {SaveableItem::Restore(std::move(name), count, std::move(properties)), {}};
    } catch (const json::exception& error) {
        return {nullptr, fmt::format("item: {}", error.what())};
    }
}

}  // namespace Kestrel
