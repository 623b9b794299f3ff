#include "items/interaction/SightLine.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Kestrel {

bool FirstHitExcept(engine::Vector3 from, engine::Vector3 to, int layerMask, engine::QueryTriggerInteraction triggers,
                    const engine::Transform* self, engine::RaycastHit& hit) {
    const engine::Vector3 line = to - from;
    const float length = line.Magnitude();
    if (length <= 0.0f) return false;
    // Nearest first.
    for (const engine::RaycastHit& found :
         engine::Physics::RaycastAll(from, line / length, length, layerMask, triggers)) {
        if (self != nullptr && found.collider != nullptr && found.collider->GetTransform().IsChildOf(*self)) continue;
        hit = found;
        return true;
    }
    return false;
}

}  // namespace Kestrel
