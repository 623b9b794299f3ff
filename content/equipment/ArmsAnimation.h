// The arms rig's animation: one controller that every item shares (equip,
// unequip, idle, aim, fire, dry fire, reload, empty reload and the steps of
// a round-by-round reload), posing the weapon pivot of the rig, and per gun
// the override clips that fit its timing and kick. The unequip clip ends
// with an event that hides the held item until the next one is wielded.
#pragma once

#include "content/equipment/GunCatalog.h"
#include "core/animation/AnimationOverrideClips.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Vector.h"

namespace Kestrel::Content {

inline constexpr const char* WeaponPivotName = "WeaponPivot";
// Where the pivot rests, below and right of the view, and where it goes while aiming.
inline constexpr engine::Vector3 HipPosition{0.11f, -0.1f, 0.3f};
inline constexpr engine::Vector3 AimPosition{0.0f, -0.06f, 0.26f};
// The event at the end of the unequip clip.
inline constexpr const char* HideItemEvent = "HideItem";

engine::AnimatorControllerRef MakeArmsController();
AnimationOverrideClips GunOverrides(const engine::AnimatorControllerRef& controller, const GunSpec& gun);

}  // namespace Kestrel::Content
