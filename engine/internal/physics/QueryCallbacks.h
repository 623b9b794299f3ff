// Bullet result callbacks for the world's queries (private to the physics
// facility). Each one applies the shared rules: enabled colliders only, the
// layer mask, the trigger rule and a list of colliders to skip (the ones a
// cast starts inside). Broadphase candidates are rejected before Bullet's
// narrowphase runs wherever the object is a single collider.
#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class Collider;
class Transform;
struct PhysicsObject;

struct QueryRules {
    int layerMask = ~0;
    bool hitTriggers = true;
    std::vector<const Collider*> skip;
    // Colliders on this transform or below it are left out too.
    const Transform* skipTree = nullptr;

    bool Accepts(const Collider& collider) const;
    // False when no collider of the object can pass (cheap, before narrowphase).
    bool MayAccept(const PhysicsObject& object) const;
};

// One collider reached by a query.
struct QueryFound {
    Collider* collider = nullptr;
    float fraction = 1.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    int triangleIndex = -1;
};

// Bullet's default ray test against convex shapes is an approximation off by
// millimetres (and by degrees in the normal); the GJK cast is exact enough for
// gameplay reading hit points.
constexpr unsigned kRayFlags = 1u << 3;  // btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest

class RayQuery final : public btCollisionWorld::RayResultCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, const QueryRules& rules, bool collectAll);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
    // Collecting all: nearest first, one entry per collider.
    std::vector<QueryFound> Results() const;
    // Not collecting all: the nearest accepted hit, if any.
    const QueryFound* Closest() const { return m_Closest.collider ? &m_Closest : nullptr; }

private:
    btVector3 m_From;
    btVector3 m_To;
    const QueryRules& m_Rules;
    bool m_CollectAll;
    std::vector<QueryFound> m_Found;
    QueryFound m_Closest;
};

class SweepQuery final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(const QueryRules& rules, bool collectAll);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    std::vector<QueryFound> Results() const;

private:
    const QueryRules& m_Rules;
    bool m_CollectAll;
    std::vector<QueryFound> m_Found;
};

class OverlapQuery final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapQuery(const btCollisionObject& probe, const QueryRules& rules);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int part0, int index0,
                             const btCollisionObjectWrapper* wrapper1, int part1, int index1) override;
    // In creation order, each once.
    std::vector<Collider*> Results() const;

private:
    const btCollisionObject& m_Probe;
    const QueryRules& m_Rules;
    std::vector<Collider*> m_Found;
};

// Keeps `found` to one entry per collider, the nearest.
void KeepNearest(std::vector<QueryFound>& found, const QueryFound& candidate);
// The collider behind a Bullet shape index, and the mesh triangle when the
// shape is a triangle mesh.
Collider* ColliderOfHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                        int* triangleIndex);

}  // namespace engine
