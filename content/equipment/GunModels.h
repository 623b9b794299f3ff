// What each holster gun looks like in the first-person view: a mesh built
// from simple shapes with its own silhouette, in three parts (the body, the
// dark metal, the grip and furniture), and the skins that colour them. Skin
// i matches skin i of the menu; skins 1 to 5 also light the handler's skin
// particle effect.
#pragma once

#include <memory>
#include <vector>

#include "equipment/FPItem.h"

namespace Kestrel::Content {

inline constexpr int GunSkinCount = 6;

// By gun index; an index out of range gives the pistol.
std::shared_ptr<engine::Mesh> BuildGunMesh(int gunIndex);
std::vector<FPItem::EquipmentSkin> BuildGunSkins(int gunIndex, const std::shared_ptr<const engine::Mesh>& mesh);

}  // namespace Kestrel::Content
