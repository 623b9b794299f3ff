// The first-person compass and flashlight: their models from simple shapes,
// the compass's turning rose, the flashlight's beam, and their click sounds.
#pragma once

#include "equipment/FPItem.h"

namespace Kestrel::Content {

// The rose object the compass model puts under the weapon pivot; the compass turns it.
inline constexpr const char* CompassRoseName = "CompassRose";

FPItem CompassFPItem();
FPItem FlashlightFPItem();

}  // namespace Kestrel::Content
