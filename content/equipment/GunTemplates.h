// The first-person model of each holster gun: a Gun tuned from the
// catalogue, with its sounds, camera kicks and the override clips of its
// animation.
#pragma once

#include "content/equipment/GunCatalog.h"
#include "content/equipment/GunSounds.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
}

namespace Kestrel {
class Gun;
class ProjectileBasedWeapon;
}

namespace Kestrel::Content {

// What gun rays hit: everything but the player's own body, triggers and the first-person view.
int GunRayMask();
engine::TemplateRef GunModelTemplate(int gunIndex, const engine::AnimatorControllerRef& armsController);
// The catalogue's tuning applied to a gun (also for tests).
void ConfigureGun(Gun& gun, const GunSpec& spec, const GunSoundClips& clips);
// What every firearm takes from its spec, hitscan or launcher: ammunition,
// fire modes, reload, sounds and camera kicks.
void ConfigureFirearm(ProjectileBasedWeapon& weapon, const GunSpec& spec, const GunSoundClips& clips);
// The view and model recoil and the motion in the hands of a held firearm;
// `gunIndex` picks the climb of automatic fire (none outside the holster's
// guns), `weight` 1 for a pistol, more sways more and settles slower.
void AddFirearmHandling(engine::GameObject& root, const GunSpec& spec, int gunIndex, float weight);

}  // namespace Kestrel::Content
