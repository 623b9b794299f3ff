/*
 * Turns a pair of points into one physics ray whose direction and reach both come from their
 * difference; whether a tree is to be left out decides which ray query runs.
 */
#include "items/interaction/SightLine.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Kestrel {

bool FirstHitExcept(engine::Vector3 from, engine::Vector3 to, int layerMask, engine::QueryTriggerInteraction triggers,
                    const engine::Transform* self, engine::RaycastHit& hit) {
    const engine::Vector3 line = to - from;
    const float length = line.Magnitude();
    // Coinciding points give no direction, and the divisions below would divide by zero.
    if (length <= 0.0f) return false;
    if (self == nullptr) return engine::Physics::Raycast(from, line / length, hit, length, layerMask, triggers);
    return engine::Physics::RaycastIgnoring(from, line / length, hit, length, *self, layerMask, triggers);
}

}  // namespace Kestrel
