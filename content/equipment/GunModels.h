// What each holster gun looks like in the first-person view: a mesh built
// from simple shapes with its own silhouette, in three parts (the body, the
// dark metal, the grip and furniture), and the skins that colour them. Skin
// i matches skin i of the menu; skins 1 to 5 also light the handler's skin
// particle effect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "equipment/FPItem.h"

namespace Kestrel::Content {

inline constexpr int GunSkinCount = 6;

// The bones of the held guns' moving parts, under the held weapon's object.
inline constexpr const char* SlideBone = "Slide";
inline constexpr const char* CylinderBone = "Cylinder";
inline constexpr const char* BoltBone = "Bolt";
inline constexpr const char* PumpBone = "Pump";

// A part of a held gun that moves on a bone of its own: a slide, a bolt, a
// pump, a cylinder. It takes the held gun's skin (the same three parts).
struct GunMovingPart {
    std::string BoneName;
    // Where the bone rests on the model.
    engine::Vector3 RestPosition;
    // Built around the bone.
    std::shared_ptr<engine::Mesh> Mesh;
};

// By gun index; an index out of range gives the pistol. The whole gun,
// moving parts in place, as the menu shows it.
std::shared_ptr<engine::Mesh> BuildGunMesh(int gunIndex);
// The held gun without its moving parts, which go on their bones.
std::shared_ptr<engine::Mesh> BuildHeldGunMesh(int gunIndex);
std::vector<GunMovingPart> BuildGunMovingParts(int gunIndex);
std::vector<FPItem::EquipmentSkin> BuildGunSkins(int gunIndex, const std::shared_ptr<const engine::Mesh>& mesh);

}  // namespace Kestrel::Content
