/*
 * Reads item databases and single items from JSON, and writes an item under the same keys its
 * reader expects. Reading runs from the document down through categories and definitions to
 * property values, and the number helpers refuse what an int or a float cannot hold. A bad field
 * throws from wherever it is met; the two public readers turn that into a null result with a
 * message, so a document is taken whole or not at all.
 */
#include "items/model/ItemJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

using nlohmann::json;

// A number out of range, named by its field; caught with the library's errors.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole number from `lowest` to `highest`; a fraction, 1e100 or a text is
// refused, not cut to an int.
int WholeNumber(const json& object, const char* key, int fallback, int lowest, const std::string& where) {
    const auto found = object.find(key);
    // The fallback stands in for an absent key only; a key that is present with null goes on to
    // the error.
    if (found == object.end()) return fallback;
    const json& value = *found;
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // The library's integer test is also true for unsigned numbers, so these are handled first:
    // 18446744073709551615 taken as signed would read as -1.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        // The upper bound is tested first, so the cast to signed cannot overflow.
        if (number <= static_cast<std::uint64_t>(highest) && static_cast<std::int64_t>(number) >= lowest) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number >= lowest && number <= highest) return static_cast<int>(number);
    }
    // Even 2.0 ends up here, because the parser stores it as a floating-point number. The dump is
    // cut to 32 characters to keep the message short when the value is a whole object or list.
    throw FieldError(fmt::format("{}'{}' is {}, not a whole number from {} to {}", where, key, value.dump().substr(0, 32),
                                 lowest, std::numeric_limits<int>::max()));
}

// A number that fits a float.
float FloatNumber(const json& object, const char* key, float fallback, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (found->is_number()) {
        const double number = found->get<double>();
        // 1e39 is a finite double but lies beyond the largest float, and converting it would be
        // undefined; fabs covers both signs.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
    }
    throw FieldError(fmt::format("{}'{}' is {}, not a number a float can hold", where, key, found->dump().substr(0, 32)));
}

// Gives an empty prefix when the name is missing or not a text, so building a message does not
// itself fail on such an entry.
std::string Where(const json& entry) {
    const auto name = entry.find("name");
    return name != entry.end() && name->is_string() ? "'" + name->get<std::string>().substr(0, 64) + "': " : "";
}

ItemPropertyList ReadProperties(const json& list) {
    ItemPropertyList properties;
    for (const json& entry : list) {
        const std::string where = "property " + Where(entry);
        const float current = FloatNumber(entry, "current", 0.0f, where);
        // Current is read first because it is the fallback here: "current" 12 alone gives 12 and
        // 12, "default" 12 alone gives 0 and 12.
        const float initial = FloatNumber(entry, "default", current, where);
        properties.Add(std::make_shared<ItemProperty::Value>(entry.at("name").get<std::string>(),
                                                             ItemProperty::Float(current, initial)));
    }
    return properties;
}

ItemData ReadDefinition(const json& entry, const std::string& category, const ItemAssetLinks& links) {
    ItemData data(entry.at("name").get<std::string>(), WholeNumber(entry, "stackSize", 1, 1, "item " + Where(entry)));
    data.SetCategory(category);
    data.SetOnlyOneStackAllowed(entry.value("onlyOneStack", false));
    if (entry.contains("icon") && links.Icon) data.SetIcon(links.Icon(entry.at("icon").get<std::string>()));
    for (const json& line : entry.value("descriptions", json::array())) {
        data.Descriptions().Add({line.get<std::string>()});
    }
    data.Properties() = ReadProperties(entry.value("properties", json::array()));
    // Runs last, so the link receives a definition whose name, category, stack size, icon,
    // descriptions and properties are already filled in.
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
        // The category list is required: at() throws when it is absent, whereas a missing
        // "properties" list counts as empty.
        for (const json& entry : document.at("categories")) {
            ItemCategory category(entry.at("name").get<std::string>());
            for (const json& item : entry.value("items", json::array())) {
                category.Items().push_back(ReadDefinition(item, category.Name(), links));
            }
            categories.push_back(std::move(category));
        }
        // Both lists are complete by now, which matters because the constructor indexes the item
        // names.
        return {std::make_shared<ItemDatabase>(std::move(categories), std::move(properties)), {}};
    } catch (const json::exception& error) {
        return {nullptr, fmt::format("item database: {}", error.what())};
    } catch (const FieldError& error) {
        return {nullptr, fmt::format("item database: {}", error.what())};
    }
}

json SaveableItemToJson(const SaveableItem& item) {
    json properties = json::array();
    for (const auto& value : item.Properties()) {
        // Empty entries are left out, so the written list can be shorter than the item's own.
        if (!value) continue;
        const ItemProperty::Float number = value->GetFloat();
        properties.push_back({{"name", value->Name()}, {"current", number.Current()}, {"default", number.Default()}});
    }
    return {{"name", item.Name()}, {"count", item.CurrentInStack()}, {"properties", properties}};
}

SaveableItemReadResult SaveableItemFromJson(const json& document) {
    try {
        std::string name = document.at("name").get<std::string>();
        // A count of 0 is accepted here, while a definition's stack size starts at 1.
        const int count = WholeNumber(document, "count", 1, 0, "item " + Where(document));
        ItemPropertyList properties = ReadProperties(document.value("properties", json::array()));
        // Every field is parsed before Restore is called, so a bad one neither creates an item nor
        // runs its hook.
        return {SaveableItem::Restore(std::move(name), count, std::move(properties)), {}};
    } catch (const json::exception& error) {
        return {nullptr, fmt::format("item: {}", error.what())};
    } catch (const FieldError& error) {
        return {nullptr, fmt::format("item: {}", error.what())};
    }
}

}  // namespace Kestrel
