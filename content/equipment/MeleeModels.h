// The first-person bare fists and the machete: their models, swings,
// punches, timing, sounds and camera kicks.
#pragma once

#include "equipment/FPItem.h"

namespace Kestrel::Content {

FPItem UnarmedFPItem();
FPItem MacheteFPItem();

}  // namespace Kestrel::Content
