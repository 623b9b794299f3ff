// The behaviour of the unarmed entry while no fighting with bare hands is
// built: it can be held, refuses every use, and plays the shared equip and
// unequip steps, so that holding nothing goes through the same sequences as
// holding a gun.
#pragma once

#include "equipment/EquipmentItem.h"

namespace Kestrel {

class EmptyHands final : public EquipmentItem {
public:
    EmptyHands() = default;
};

}  // namespace Kestrel
