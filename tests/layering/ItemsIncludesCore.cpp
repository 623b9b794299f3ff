// Allowed: items stand on core.
#include "core/vitals/DamageType.h"

int LayeringProbe() { return 0; }
