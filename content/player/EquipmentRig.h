// The equipment part of the player rig:
//
//   Player            + the equipment manager and the equipment selection
//     ViewRoot/LookRoot/MainCamera
//       ItemCamera    draws the first-person view over the world
//       Arms          the arms rig: its handler, item motion, animator and clip events
//         MotionRoot/SwayPivot  moved by the item motion's springs
//           WeaponPivot posed by the arms animation
//           Weapon    the held weapon's mesh (dressed by the skins)
//           LeftArm, RightArm, Accessory, Muzzle, CasingEjection,
//           MagazineEjection, the skin particle effects and their placements
//
// It also installs the hooks that wait for equipment: the player vitals'
// stamina cost per use and the player input's retry query.
#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel {
class EquipmentManager;
}

namespace Kestrel::Content {

inline constexpr const char* ItemCameraName = "ItemCamera";
inline constexpr const char* ArmsName = "Arms";
inline constexpr const char* WeaponName = "Weapon";

// `cameraObject` carries the world camera and its FirstPersonCamera.
EquipmentManager& AddEquipment(engine::GameObject& root, engine::GameObject& cameraObject, float normalFieldOfView);

}  // namespace Kestrel::Content
