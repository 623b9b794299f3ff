/*
 * Turns the live containers into JSON, one array of filled slots per container. The ordered JSON
 * type keeps keys in the order they were added, so containers appear in recipe order.
 */
#include "items/inventory/InventoryReport.h"

#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

nlohmann::ordered_json InventoryReport(Inventory& inventory) {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const auto& container : inventory.Containers()) {
        nlohmann::ordered_json slots = nlohmann::ordered_json::array();
        for (const auto& slot : *container) {
            if (!slot->HasItem()) continue;
            slots.push_back({{"item", slot->Item()->Name()}, {"count", slot->Item()->CurrentInStack()}});
        }
        // Assigned even when no slot held an item, so an empty container still shows up, as an
        // empty array.
        report[container->Name()] = std::move(slots);
    }
    return report;
}

}  // namespace Kestrel
