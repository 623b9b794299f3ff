// Allowed: core stands on the engine.
#include "engine/math/Vector.h"

engine::Vector3 LayeringProbe() { return {}; }
