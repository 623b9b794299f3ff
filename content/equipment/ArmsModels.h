// The two arm variants of the first-person view (ChangeArms switches them):
// jacket sleeves with bare hands, and a grey sleeve with black gloves and a
// wristwatch. Each arm is a forearm and a hand from simple shapes, the hand
// at the mesh's origin and the forearm reaching back and down from it.
#pragma once

#include "equipment/FirstPersonArms.h"

namespace Kestrel::Content {

FirstPersonArms BuildFirstPersonArms();

}  // namespace Kestrel::Content
