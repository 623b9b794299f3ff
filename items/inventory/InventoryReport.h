// The inventory as the run report shows it: each container by name, with
// the item name and count of every slot that holds an item, in slot order.
//   {"Holster": [{"item": "Pistol", "count": 1}, ...], "AmmoPouch": [...]}
#pragma once

#include <nlohmann/json.hpp>

namespace Kestrel {

class Inventory;

nlohmann::ordered_json InventoryReport(Inventory& inventory);

}  // namespace Kestrel
