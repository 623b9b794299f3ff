// The first thing a line from one point to another meets, leaving out the
// colliders of one object tree (the looker's own body). The view and the
// drop test start inside the player's capsule; the physics facility does
// not yet leave out a capsule whose rounded end a ray starts in, so the
// player's own colliders are left out here.
#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}

namespace Kestrel {

// False when nothing else is met within the line.
bool FirstHitExcept(engine::Vector3 from, engine::Vector3 to, int layerMask, engine::QueryTriggerInteraction triggers,
                    const engine::Transform* self, engine::RaycastHit& hit);

}  // namespace Kestrel
