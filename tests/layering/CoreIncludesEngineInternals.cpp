// Not allowed: the physics state is the engine's own.
#include "engine/internal/physics/PhysicsState.h"
