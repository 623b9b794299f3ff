// The launchers of the first-person view and what they fire: a crossbow
// whose bolts fly, stick with a twang and can be pulled out and shot again,
// and a rocket launcher whose rockets go off in a blast and a burning patch
// where they first touch something.
#pragma once

#include "content/equipment/GunCatalog.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"
#include "equipment/FPItem.h"

namespace Kestrel::Content {

// Each launcher's firearm tuning, as the holster guns have theirs.
const GunSpec& CrossbowSpec();
const GunSpec& RocketLauncherSpec();

// The flying bolt, which becomes a pickup of one bolt where it sticks.
engine::TemplateRef CrossbowBolt();
// The flying rocket, armed to go off at its first contact.
engine::TemplateRef LaunchedRocket();

FPItem CrossbowFPItem(const engine::AnimatorControllerRef& armsController);
FPItem RocketLauncherFPItem(const engine::AnimatorControllerRef& armsController);

}  // namespace Kestrel::Content
