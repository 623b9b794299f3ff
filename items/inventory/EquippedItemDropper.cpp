/*
 * Supplies the drop action as a function without state: it looks up the player's inventory and
 * equipped item anew at each call.
 */
#include "items/inventory/EquippedItemDropper.h"

#include "core/entity/Player.h"
#include "items/inventory/Inventory.h"

namespace Kestrel {

PlayerInput_PC::ItemDropper EquippedItemDropper() {
    return [](Kestrel::Player& player) {
        if (Inventory* inventory = player.Inventory().Get()) inventory->TryDropItem(player.EquippedItem.Get(), true);
    };
}

}  // namespace Kestrel
