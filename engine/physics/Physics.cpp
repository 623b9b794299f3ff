/*
 * Forwards static calls from game code to the PhysicsWorld module of the current runtime and holds
 * no state of its own. The world is looked up again on each call, so settings and answers belong
 * to whichever runtime is current at that moment. Single-ray overloads without a RaycastHit pass a
 * null pointer and return only whether something was hit. Linecasts become raycasts, with
 * direction and distance derived from the two end points.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The reference is fetched per call and not kept, so it cannot go stale when another runtime
// becomes current.
PhysicsWorld& World() { return Runtime::Current().Module<PhysicsWorld>(); }

}  // namespace

Vector3 Physics::Gravity() { return World().Gravity(); }
// The world stores the value and hands it at once to the bodies that use gravity, sleeping ones
// included, without waking them.
void Physics::SetGravity(Vector3 gravity) { World().SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::RaycastIgnoring(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                               const Transform& ignoredTree, int layerMask, QueryTriggerInteraction triggers) {
    return World().RaycastIgnoring(origin, direction, maxDistance, layerMask, triggers, ignoredTree, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
    // The direction is not normalized here; its length goes in as the distance. From (0,0,0) to
    // (0,3,4) the ray gets direction (0,3,4) and a limit of 5, the distance to `end`.
    return World().Raycast(start, end - start, (end - start).Magnitude(), layerMask, triggers, nullptr);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(start, end - start, (end - start).Magnitude(), layerMask, triggers, &hit);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return World().CheckSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { World().IgnoreCollision(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return World().GetIgnoreCollision(a, b); }
// Layers outside 0..31 are refused with a warning and change nothing.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }
// Reads Transform changes into the world without stepping; move targets waiting for a kinematic
// body's next step stay pending.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine
