// What the drop button does: the player's inventory drops the equipped item
// and takes it out of its containers (nothing when no item is equipped).
// The player input calls it; the rig installs it.
#pragma once

#include "core/input/PlayerInput_PC.h"

namespace Kestrel {

PlayerInput_PC::ItemDropper EquippedItemDropper();

}  // namespace Kestrel
