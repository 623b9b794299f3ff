// The names of the player's containers, shared by the inventory's recipes
// and everyone who looks a container up by name: item selection (the
// holster), the heals manager and the heals display (the heals container).
#pragma once

namespace Kestrel::InventoryContainerNames {

// Holds one gun per gun index, in the menu's gun order.
inline constexpr const char* Holster = "Holster";
inline constexpr const char* AmmoPouch = "AmmoPouch";
// Flagged Storage: the heals manager looks for a Storage container first.
inline constexpr const char* Heals = "Heals";
// Melee weapons, throwables and tools, which have no gun index to hold them in
// the holster. Flagged Equipment, so pickups meant for the holster pass it by.
inline constexpr const char* Belt = "Belt";

}  // namespace Kestrel::InventoryContainerNames
