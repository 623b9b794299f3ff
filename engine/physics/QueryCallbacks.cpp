/*
 * Filters and gathers what Bullet reports for rays, sweeps and overlaps. Bullet first asks
 * needsCollision about a whole object, then passes single hits to addSingleResult, which maps the
 * Bullet object back to a Collider and applies the full rules. Rays and sweeps either keep the
 * closest hit or collect one hit per collider, and the fraction they return tells Bullet how much
 * of the cast is still of interest. Results() sorts a copy of what was gathered, so it is
 * meaningful once the Bullet test has run.
 */
#include "engine/internal/physics/QueryCallbacks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/internal/physics/PhysicsState.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

// A layer passes when its bit is set in the mask: with mask 8, layer 3 gives (8 >> 3) & 1 = 1 and
// passes, while layer 2 gives 2 & 1 = 0 and is refused.
bool QueryRules::Accepts(const Collider& collider) const {
    // Only enabled colliders on active objects are in the world (they leave
    // in OnDisable), so the mask and trigger rule are all there is to check.
    if (!((static_cast<unsigned>(layerMask) >> collider.GetGameObject().Layer()) & 1u)) return false;
    if (collider.IsTrigger() && !hitTriggers) return false;
    if (skipTree != nullptr && collider.GetTransform().IsChildOf(*skipTree)) return false;
    return skip.empty() || std::find(skip.begin(), skip.end(), &collider) == skip.end();
}

// A compound has no single collider to judge before the hit child is known, so it passes here if
// it has children at all. addSingleResult must therefore run Accepts again on the child.
bool QueryRules::MayAccept(const PhysicsObject& object) const {
    if (object.collider != nullptr) return Accepts(*object.collider);
    return object.children != nullptr && !object.children->empty();
}

Collider* ColliderOfHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                        int* triangleIndex) {
    const PhysicsObject* record = PhysicsObject::Of(object);
    if (record == nullptr) return nullptr;
    *triangleIndex = -1;
    // For a compound, Bullet puts the child's index in m_triangleIndex, so it picks the collider
    // here and is not passed on as a triangle.
    if (record->IsCompound()) return record->ColliderOf(info ? info->m_triangleIndex : -1);
    // Other concave shapes, such as heightfields, fill in an index too; the type test keeps it at
    // -1 for them.
    if (info != nullptr && object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        *triangleIndex = info->m_triangleIndex;
    }
    return record->collider;
}

// Keeps one entry per collider, since a mesh can be hit on several triangles. Hits at 0.6, 0.4 and
// 0.5 on one collider leave the entry at 0.4; an equal fraction keeps the first.
void KeepNearest(std::vector<QueryFound>& found, const QueryFound& candidate) {
    auto same = std::find_if(found.begin(), found.end(),
                             [&](const QueryFound& f) { return f.collider == candidate.collider; });
    if (same == found.end()) {
        found.push_back(candidate);
    } else if (candidate.fraction < same->fraction) {
        *same = candidate;
    }
}

namespace {

bool CandidateAccepted(const btBroadphaseProxy* proxy, const QueryRules& rules) {
    const auto* record = PhysicsObject::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return record != nullptr && rules.MayAccept(*record);
}

std::vector<QueryFound> SortedByDistance(std::vector<QueryFound> found) {
    // Ties go to the older collider, so equal distances come out the same way every run.
    std::sort(found.begin(), found.end(), [](const QueryFound& a, const QueryFound& b) {
        // Compared exactly, without a tolerance: std::sort needs a consistent order, and "nearly
        // equal" would not carry over from a to b to c.
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return found;
}

}  // namespace

// ---- rays ----------------------------------------------------------------------

RayQuery::RayQuery(const btVector3& from, const btVector3& to, const QueryRules& rules, bool collectAll)
    : m_From(from), m_To(to), m_Rules(rules), m_CollectAll(collectAll) {
    m_flags = kRayFlags;
}

bool RayQuery::needsCollision(btBroadphaseProxy* proxy) const { return CandidateAccepted(proxy, m_Rules); }

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // Bullet reports a ray that starts inside a convex shape and heads into
    // it (a camera in the top of the player's capsule looking down) as a hit
    // at the origin. A ray ignores what it starts in, so that is no hit.
    if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
    QueryFound found;
    found.collider = ColliderOfHit(result.m_collisionObject, result.m_localShapeInfo, &found.triangleIndex);
    // A refused hit leaves the fraction as it was, so Bullet goes on to report what lies behind
    // it. Returning the hit's own fraction would let a skipped collider hide the ones further
    // along.
    if (found.collider == nullptr || !m_Rules.Accepts(*found.collider)) return m_closestHitFraction;
    found.fraction = result.m_hitFraction;
    // A ray from (0, 10, 0) to (0, 0, 0) with fraction 0.25 gives the point (0, 7.5, 0).
    found.point = m_From.lerp(m_To, result.m_hitFraction);
    found.normal = normalInWorldSpace
                       ? result.m_hitNormalLocal
                       : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    found.normal.safeNormalize();
    // Bullet's hasHit() on a ray callback tests this pointer, so it has to be set for accepted
    // hits only.
    m_collisionObject = result.m_collisionObject;
    // When collecting, the fraction is not shortened, so hits come in from the whole length of the
    // ray and in no set order.
    if (m_CollectAll) {
        KeepNearest(m_Found, found);
        return m_closestHitFraction;
    }
    // No comparison is needed: with m_closestHitFraction shortened below, Bullet passes on only
    // nearer hits.
    m_Closest = found;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

// Reads the collected hits only; in closest mode the hit is in m_Closest and this list is empty.
std::vector<QueryFound> RayQuery::Results() const { return SortedByDistance(m_Found); }

// ---- sweeps --------------------------------------------------------------------

SweepQuery::SweepQuery(const QueryRules& rules, bool collectAll) : m_Rules(rules), m_CollectAll(collectAll) {}

bool SweepQuery::needsCollision(btBroadphaseProxy* proxy) const { return CandidateAccepted(proxy, m_Rules); }

btScalar SweepQuery::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    QueryFound found;
    found.collider = ColliderOfHit(result.m_hitCollisionObject, result.m_localShapeInfo, &found.triangleIndex);
    if (found.collider == nullptr || !m_Rules.Accepts(*found.collider)) return m_closestHitFraction;
    found.fraction = result.m_hitFraction;
    found.point = result.m_hitPointLocal;  // Bullet gives the sweep's point in world space
    found.normal = normalInWorldSpace
                       ? result.m_hitNormalLocal
                       : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    found.normal.safeNormalize();
    if (m_CollectAll) {
        KeepNearest(m_Found, found);
        return m_closestHitFraction;
    }
    // Replaces the earlier hit, so in closest mode Results() returns one entry or none, unlike the
    // ray query.
    m_Found.assign(1, found);
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

std::vector<QueryFound> SweepQuery::Results() const { return SortedByDistance(m_Found); }

// ---- overlaps ------------------------------------------------------------------

OverlapQuery::OverlapQuery(const btCollisionObject& probe, const QueryRules& rules) : m_Probe(probe), m_Rules(rules) {}

bool OverlapQuery::needsCollision(btBroadphaseProxy* proxy) const {
    // The probe would otherwise be tested against itself if it is in the world.
    return proxy->m_clientObject != &m_Probe && CandidateAccepted(proxy, m_Rules);
}

btScalar OverlapQuery::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                                       int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) {
    // Bullet keeps points a little apart as well; only touching counts.
    constexpr float kTouching = 1e-4f;
    // The distance is negative when shapes overlap: -0.02 and 0.00005 count, 0.01 does not.
    if (point.getDistance() > kTouching) return 0;
    // Bullet may pass the pair in either order, so both the other object and its child index must
    // be taken from the side that is not the probe.
    const bool probeFirst = wrapper0->getCollisionObject() == &m_Probe;
    const btCollisionObject* other = probeFirst ? wrapper1->getCollisionObject() : wrapper0->getCollisionObject();
    const PhysicsObject* record = PhysicsObject::Of(other);
    if (record == nullptr) return 0;
    Collider* collider = record->ColliderOf(probeFirst ? index1 : index0);
    if (collider == nullptr || !m_Rules.Accepts(*collider)) return 0;
    // One pair can yield several contact points; the collider is listed once.
    if (std::find(m_Found.begin(), m_Found.end(), collider) == m_Found.end()) m_Found.push_back(collider);
    return 0;
}

std::vector<Collider*> OverlapQuery::Results() const {
    std::vector<Collider*> sorted = m_Found;
    // Sorted by id, so the order does not depend on how Bullet walked the pairs.
    std::sort(sorted.begin(), sorted.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    return sorted;
}

}  // namespace engine
