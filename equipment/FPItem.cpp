/*
 * Clamps a skin index into the list: of three skins, 7 gives the last.
 */
#include "equipment/FPItem.h"

#include <algorithm>

namespace Kestrel {

const FPItem::EquipmentSkin* FPItem::GetSkin(int index) const {
    // Without this, last would be -1 and the clamp's bounds reversed, which is undefined.
    if (m_EquipmentSkins.empty()) return nullptr;
    const int last = static_cast<int>(m_EquipmentSkins.size()) - 1;
    return &m_EquipmentSkins[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace Kestrel
