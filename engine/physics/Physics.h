// Physics queries and settings for game code, on the current runtime's
// PhysicsWorld.
//
// Rules every query shares:
//   - `layerMask` picks colliders by their object's layer (all by default);
//   - triggers are reported per QueryTriggerInteraction (UseGlobal follows
//     QueriesHitTriggers(), true unless the game turns it off);
//   - disabled colliders and those on inactive objects are never reported;
//   - a cast ignores colliders it starts inside (a ray or sphere cast from
//     within the player's capsule does not hit the player);
//   - an unbounded distance is capped at MaxQueryDistance;
//   - the world is read as of the last physics step (see SyncTransforms).
// *All queries return every hit collider once, nearest first; OverlapSphere
// returns colliders in the order they were created.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Transform;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float MaxQueryDistance = 100000.0f;
    static constexpr float Infinity = 1e30f;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit of a collider that is not on `ignoredTree` or below it
    // (a look from inside the looker's own body).
    static bool RaycastIgnoring(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                                const Transform& ignoredTree, int layerMask = AllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ray from `start` to `end`.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere of `radius` swept from `origin` along `direction`.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Infinity, int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Stops (or restarts) contacts between two colliders; for colliders that
    // are part of bodies this applies to the two bodies as wholes. The pair
    // is forgotten once either collider leaves the world (disabled or destroyed).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    // The layer collision matrix: every pair of layers collides until told not to.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static void SyncTransforms();
};

}  // namespace engine
