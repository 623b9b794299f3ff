// The player's inventory and its reach into the world, as the player rig
// carries them.
//
// The containers: the holster (Hotbar) with every gun, slot i holding gun
// index i of the menu, so selecting the chosen gun is selecting its slot;
// the ammunition pouch (AmmoPouch) with reserve rounds; the heals
// container (Storage) with two medkits.
#pragma once

#include <vector>

#include "items/inventory/ContainerGenerator.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrel {
class Inventory;
class PlayerInteraction;
}  // namespace Kestrel

namespace Kestrel::Content {

std::vector<ContainerGenerator> PlayerInventoryRecipes();

// Adds the inventory to the player's root object (the Player hub's object)
// and wires it to the hub and, when the rig already holds the player input,
// to its drop button (otherwise install EquippedItemDropper() there).
// Registers the item resources if needed.
Inventory& AddInventory(engine::GameObject& playerRoot);
// Adds the look-and-interact component; with no camera given it uses the
// first camera below the player.
PlayerInteraction& AddPlayerInteraction(engine::GameObject& playerRoot, engine::Camera* worldCamera = nullptr);

}  // namespace Kestrel::Content
