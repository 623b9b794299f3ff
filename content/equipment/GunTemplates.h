// The first-person model of each holster gun: a Gun tuned from the
// catalogue, with its sounds, camera kicks and the override clips of its
// animation.
#pragma once

#include "content/equipment/GunCatalog.h"
#include "content/equipment/GunSounds.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

namespace Kestrel {
class Gun;
}

namespace Kestrel::Content {

// What gun rays hit: everything but the player's own body, triggers and the first-person view.
int GunRayMask();
engine::TemplateRef GunModelTemplate(int gunIndex, const engine::AnimatorControllerRef& armsController);
// The catalogue's tuning applied to a gun (also for tests).
void ConfigureGun(Gun& gun, const GunSpec& spec, const GunSoundClips& clips);

}  // namespace Kestrel::Content
