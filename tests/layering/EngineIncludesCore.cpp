// Not allowed: the engine never includes game code.
#include "core/vitals/DamageType.h"
