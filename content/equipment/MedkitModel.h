// The first-person medkit: its model from simple shapes, its heal timing,
// amounts, sounds and camera kicks.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "equipment/FPItem.h"

namespace Kestrel::Content {

FPItem MedkitFPItem(const engine::AnimatorControllerRef& armsController);

}  // namespace Kestrel::Content
