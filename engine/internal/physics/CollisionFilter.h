// Which pairs of collision objects Bullet may test (private to the physics
// facility): the layer collision matrix, pairs of colliders told to ignore
// each other, and the motion rule. Under the motion rule a pair is tested
// when one side is dynamic, or when one side is a trigger and the other
// moves (a kinematic body or a character controller); static-static and
// kinematic-static pairs never are. Colliders of one body never pair.
#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Collider;
struct PhysicsObject;

class CollisionFilter final : public btOverlapFilterCallback {
public:
    CollisionFilter();

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    bool MayCollide(const PhysicsObject& a, const PhysicsObject& b) const;
    // Layer matrix and ignore list only (character controller sweeps, which
    // move outside the simulation and so skip the motion rule).
    bool MayTouch(const PhysicsObject& a, const PhysicsObject& b) const;

    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    void Forget(const Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static Key KeyOf(const Collider& a, const Collider& b);
    bool AnyPairIgnored(const PhysicsObject& a, const PhysicsObject& b) const;

    // Bit j of row i: layers i and j collide (kept symmetric).
    std::array<std::uint32_t, 32> m_LayerRows;
    std::set<Key> m_Ignored;
};

}  // namespace engine
