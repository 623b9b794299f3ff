// The PhysicsWorld's queries: rays, sphere sweeps and sphere overlaps.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/BulletParts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/internal/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A checked ray or sweep path. When `valid` is set, `direction` is not zero and `length` is
// positive and at most Physics::MaxQueryDistance.
struct Cast {
    Vector3 direction;
    float length = 0.0f;
    bool valid = false;
};

Cast MakeCast(Vector3 direction, float maxDistance) {
    Cast cast;
    cast.direction = direction.Normalized();
    // The cap lets callers pass infinity and still get a finite end point.
    cast.length = std::min(maxDistance, Physics::MaxQueryDistance);
    // A zero direction or a zero or negative distance makes the cast invalid, which the queries
    // treat as hitting nothing. A NaN distance ends here too: std::min passes it through and the
    // comparison with 0 fails.
    cast.valid = cast.direction != Vector3::Zero() && cast.length > 0.0f;
    return cast;
}

// Turns a query result into the public hit. `found.collider` must not be null, and `length` must
// be that of the cast that produced the fraction.
RaycastHit ToHit(const QueryFound& found, float length) {
    RaycastHit hit;
    hit.point = FromBullet(found.point);
    hit.normal = FromBullet(found.normal);
    // Bullet measures hits as a share of the path, so 0.25 of a 40 unit cast is a distance of 10.
    // For a sphere cast this is how far the centre travelled, not the distance from the origin to
    // the contact point.
    hit.distance = found.fraction * length;
    hit.collider = found.collider;
    hit.rigidbody = found.collider->AttachedRigidbody();
    // A collider attached to a body reports the body's Transform, which may differ from the
    // collider's own; `hit.collider` still tells which one was struck.
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &found.collider->GetTransform();
    hit.triangleIndex = found.triangleIndex;
    return hit;
}

// What a sphere swept along `cast` meets, nearest first (only the nearest
// unless `collectAll`). A sphere cast does not report what its sphere starts
// in, so `startsIn` is skipped.
std::vector<QueryFound> SweepSphere(const btCollisionWorld& world, QueryRules rules,
                                    const std::vector<Collider*>& startsIn, Vector3 origin, float radius,
                                    const Cast& cast, bool collectAll) {
    // `rules` was taken by value, so the added colliders affect this sweep alone.
    for (const Collider* inside : startsIn) rules.skip.push_back(inside);
    btSphereShape sphere(radius);
    SweepQuery query(rules, collectAll);
    // A sphere has no orientation that matters, so both ends use the identity rotation.
    world.convexSweepTest(&sphere, ToBullet(origin, Quaternion::Identity()),
                          ToBullet(origin + cast.direction * cast.length, Quaternion::Identity()), query);
    return query.Results();
}

}  // namespace

// Null for a hit that was never filled in, as its transform is then unset.
GameObject* RaycastHit::HitObject() const { return transform ? &transform->GetGameObject() : nullptr; }

// An explicit Ignore or Collide wins over the world's setting; UseGlobal leaves the switch and
// reads m_QueriesHitTriggers at the time of the query.
bool PhysicsWorld::WantsTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::Collide: return true;
        case QueryTriggerInteraction::UseGlobal: break;
    }
    return m_QueriesHitTriggers;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) const {
    return ClosestRay(origin, direction, maxDistance, {layerMask, WantsTriggers(triggers), {}}, hit);
}

bool PhysicsWorld::RaycastIgnoring(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers, const Transform& ignoredTree,
                                   RaycastHit* hit) const {
    // The rules keep only a pointer to `ignoredTree`, which is enough because they are gone when
    // this call returns.
    return ClosestRay(origin, direction, maxDistance, {layerMask, WantsTriggers(triggers), {}, &ignoredTree}, hit);
}

// Shared by Raycast and RaycastIgnoring, which differ only in their rules. `hit` may be null when
// the caller just needs a yes or no, and it is left as it was on a miss.
bool PhysicsWorld::ClosestRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryRules& rules,
                              RaycastHit* hit) const {
    const Cast cast = MakeCast(direction, maxDistance);
    // An invalid cast, or a world whose Bullet parts do not exist, counts as a miss, so m_Bullet
    // is not dereferenced when null.
    if (!cast.valid || !m_Bullet) return false;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + cast.direction * cast.length);
    // The last argument asks for the closest hit only; RaycastAll passes true to collect them all.
    RayQuery query(from, to, rules, false);
    m_Bullet->world.rayTest(from, to, query);
    const QueryFound* found = query.Closest();
    if (found == nullptr) return false;
    if (hit != nullptr) *hit = ToHit(*found, cast.length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    const Cast cast = MakeCast(direction, maxDistance);
    if (!cast.valid || !m_Bullet) return hits;
    const QueryRules rules{layerMask, WantsTriggers(triggers), {}};
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + cast.direction * cast.length);
    RayQuery query(from, to, rules, true);
    m_Bullet->world.rayTest(from, to, query);
    // Hits keep the order in which the query returns them, and each distance is scaled by the
    // capped length, not by the caller's maxDistance.
    for (const QueryFound& found : query.Results()) hits.push_back(ToHit(found, cast.length));
    return hits;
}

// Runs an overlap test at the origin, then the sweep, so it costs more than a ray.
bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, RaycastHit* hit) const {
    const Cast cast = MakeCast(direction, maxDistance);
    if (!cast.valid || radius <= 0.0f || !m_Bullet) return false;
    // The overlap uses the same mask and trigger choice as the sweep, so what it finds is exactly
    // what the sweep could otherwise report at its start. Such a collider is skipped for the whole
    // path: a sphere starting inside box A with box B 3 units ahead reports B.
    const std::vector<QueryFound> found =
        SweepSphere(m_Bullet->world, {layerMask, WantsTriggers(triggers), {}},
                    OverlapSphere(origin, radius, layerMask, triggers), origin, radius, cast, false);
    if (found.empty()) return false;
    // SweepSphere returns the nearest first, so the front element is the answer.
    if (hit != nullptr) *hit = ToHit(found.front(), cast.length);
    return true;
}

// Follows the same steps as SphereCast but collects every hit, nearest first; colliders the sphere
// starts in are left out here too.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    const Cast cast = MakeCast(direction, maxDistance);
    if (!cast.valid || radius <= 0.0f || !m_Bullet) return hits;
    const std::vector<QueryFound> found =
        SweepSphere(m_Bullet->world, {layerMask, WantsTriggers(triggers), {}},
                    OverlapSphere(origin, radius, layerMask, triggers), origin, radius, cast, true);
    for (const QueryFound& each : found) hits.push_back(ToHit(each, cast.length));
    return hits;
}

// Also gives the sphere casts their list of colliders to skip. A radius of zero or less finds
// nothing.
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    if (radius <= 0.0f || !m_Bullet) return {};
    const QueryRules rules{layerMask, WantsTriggers(triggers), {}};
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world, so other queries and the step do not
    // see it. It points to `sphere` without owning it, and both must live until contactTest
    // returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(center, Quaternion::Identity()));
    OverlapQuery query(probe, rules);
    // Opened before contactTest and closed on return, because that call works through the same
    // dispatcher the simulation uses.
    const WatchedDispatcher::QueryScope scope(m_Bullet->dispatcher);
    m_Bullet->world.contactTest(&probe, query);
    return query.Results();
}

// Builds the full overlap list only to see whether it is empty, so it costs as much as
// OverlapSphere and is false for a radius of zero or less.
bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) const {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
