// The PhysicsWorld's services for character controllers: capsule sweeps and
// overlap tests that see what the controller may touch (no triggers, the
// layer matrix and ignore pairs, never the controller itself).
#include <btBulletDynamicsCommon.h>

#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/BulletParts.h"
#include "engine/physics/CharacterController.h"
#include "engine/internal/physics/CollisionFilter.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/internal/physics/QueryCallbacks.h"

namespace engine {
namespace {

// Decides for the sweep, overlap and probe callbacks below whether the controller can collide with
// an object. The controller's own object is refused first, then objects without a PhysicsObject
// record, triggers and disabled colliders, and the layer matrix and ignore pairs have the last
// word. A record whose collider is null passes the enabled check here, so ControllerSweep checks
// it again once the collider that was hit is known.
bool Blocks(const CollisionFilter& filter, const PhysicsObject& self, const btCollisionObject* other,
            const btCollisionObject* selfObject) {
    if (other == selfObject) return false;
    const PhysicsObject* record = PhysicsObject::Of(other);
    if (record == nullptr || record->trigger) return false;
    if (record->collider != nullptr && !record->collider->IsActiveAndEnabled()) return false;
    return filter.MayTouch(self, *record);
}

// Keeps the nearest hit that opposes the move. It holds references to the filter and the
// controller's object, so both must outlive the sweep; SweepController uses it as a local within
// one call.
class ControllerSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    ControllerSweep(const CollisionFilter& filter, const btCollisionObject& self, const btVector3& direction)
        : m_Filter(filter), m_Self(self), m_Direction(direction) {}

    // Replaces Bullet's own group and mask test, so Blocks alone decides which objects reach
    // addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(m_Filter, *PhysicsObject::Of(&m_Self), static_cast<const btCollisionObject*>(proxy->m_clientObject),
                      &m_Self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet gives the normal either in world space or in the hit object's frame; the latter
        // is turned by the object's rotation, because the direction it is compared with below is
        // in world space.
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The dot product below needs a unit normal to be a cosine. For a move along (1, 0, 0), a
        // floor normal (0, 1, 0) gives 0 and is passed over, while a wall normal (-1, 0, 0) gives
        // -1 and counts. The small negative limit keeps rounding from turning a slide along a
        // surface into a stop.
        normal.safeNormalize();
        // A surface the move leaves (or slides along) does not stop it.
        if (normal.dot(m_Direction) > -1e-4f) return m_closestHitFraction;
        // ColliderOfHit also yields a triangle index, which is dropped because ControllerSweepHit
        // has no field for it.
        int triangle = -1;
        Collider* collider = ColliderOfHit(result.m_hitCollisionObject, result.m_localShapeInfo, &triangle);
        // Returning the unchanged fraction rejects the hit without shortening the sweep, so
        // surfaces farther along can still be found.
        if (collider == nullptr || !collider->IsActiveAndEnabled()) return m_closestHitFraction;
        // The first hit is taken even at fraction 1, the starting limit; after that only a
        // strictly nearer one replaces it. With hits at 0.6, 0.3 and 0.3, the second replaces the
        // first and the third is dropped.
        if (result.m_hitFraction >= m_closestHitFraction && hit.collider != nullptr) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        // Despite its name, Bullet fills m_hitPointLocal with a world position in convex sweeps,
        // so it needs no transform.
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = FromBullet(normal);
        return result.m_hitFraction;
    }

    PhysicsWorld::ControllerSweepHit hit;

private:
    const CollisionFilter& m_Filter;
    const btCollisionObject& m_Self;
    btVector3 m_Direction;
};

// Collects one push per penetrating contact point, not per collider, so a single surface can
// contribute several entries.
class ControllerOverlap final : public btCollisionWorld::ContactResultCallback {
public:
    ControllerOverlap(const CollisionFilter& filter, const btCollisionObject& self) : m_Filter(filter), m_Self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(m_Filter, *PhysicsObject::Of(&m_Self), static_cast<const btCollisionObject*>(proxy->m_clientObject),
                      &m_Self);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are merely close; only a negative distance means real
        // overlap.
        if (point.getDistance() >= 0.0f) return 0;
        // Bullet's normal lies on object 1 and points at object 0.
        const bool selfFirst = wrapper0->getCollisionObject() == &m_Self;
        const Vector3 normal = FromBullet(selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        // The negated distance makes depth positive: a point at -0.05 becomes a push of 0.05 along
        // the normal.
        pushes.push_back({normal, -point.getDistance()});
        return 0;
    }

    std::vector<PhysicsWorld::ControllerPush> pushes;

private:
    const CollisionFilter& m_Filter;
    const btCollisionObject& m_Self;
};

// Leaves the choice of the closest hit and its world normal to Bullet's base class and replaces
// only the filter.
class ControllerProbe final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ControllerProbe(const CollisionFilter& filter, const btCollisionObject& self, const btVector3& from,
                    const btVector3& to)
        : ClosestRayResultCallback(from, to), m_Filter(filter), m_Self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(m_Filter, *PhysicsObject::Of(&m_Self), static_cast<const btCollisionObject*>(proxy->m_clientObject),
                      &m_Self);
    }

private:
    const CollisionFilter& m_Filter;
    const btCollisionObject& m_Self;
};

}  // namespace

// Returns false and leaves `normal` untouched when the ray meets nothing, or when the controller
// is not in this world or has no Bullet object.
bool PhysicsWorld::ProbeControllerSurface(const CharacterController& controller, Vector3 from, float length,
                                          Vector3& normal) const {
    const ColliderState* state = controller.m_State.get();
    if (controller.m_World != this || state == nullptr || !state->object) return false;
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(from + Vector3::Down() * length);
    ControllerProbe probe(*m_Filter, *state->object, start, end);
    m_Bullet->world.rayTest(start, end, probe);
    if (!probe.hasHit()) return false;
    normal = FromBullet(probe.m_hitNormalWorld.normalized());
    return true;
}

// `from` and `to` are capsule centres and must differ, since their difference is normalized. The
// hit's fraction is the share of the move made before contact: 0.25 of a 2 unit move is 0.5 units.
// `hit` is written only when true is returned.
bool PhysicsWorld::SweepController(const CharacterController& controller, Vector3 from, Vector3 to,
                                   ControllerSweepHit& hit) const {
    const ColliderState* state = controller.m_State.get();
    if (controller.m_World != this || state == nullptr || !state->object) return false;
    const btVector3 direction = ToBullet(to - from).normalized();
    ControllerSweep sweep(*m_Filter, *state->object, direction);
    // The cast is unchecked, so a controller's shape must be a convex one.
    const auto* shape = static_cast<const btConvexShape*>(state->shape.get());
    // Both ends use the identity rotation, so the capsule stays upright whatever its Transform's
    // rotation, matching the pose PlaceController sets.
    m_Bullet->world.convexSweepTest(shape, ToBullet(from, Quaternion::Identity()), ToBullet(to, Quaternion::Identity()),
                                    sweep);
    // Tests the collider rather than the fraction, as a hit exactly at the end of the move has
    // fraction 1 and Bullet's hasHit would miss it.
    if (sweep.hit.collider == nullptr) return false;
    hit = sweep.hit;
    return true;
}

// Tests the controller's object where it now stands in the Bullet world, so after a move
// PlaceController has to run first for the result to match the new position. An unregistered
// controller gives an empty list.
std::vector<PhysicsWorld::ControllerPush> PhysicsWorld::ControllerPenetrations(
    const CharacterController& controller) const {
    const ColliderState* state = controller.m_State.get();
    if (controller.m_World != this || state == nullptr || !state->object) return {};
    ControllerOverlap overlap(*m_Filter, *state->object);
    // contactTest finds its contacts through the world's dispatcher, so the scope has to stay open
    // until that call returns; OverlapSphere does the same.
    const WatchedDispatcher::QueryScope query(m_Bullet->dispatcher);
    m_Bullet->world.contactTest(state->object.get(), overlap);
    return overlap.pushes;
}

// Moves only the Bullet object and the recorded synced pose, keeping the two equal; the
// controller's Transform is not written here.
void PhysicsWorld::PlaceController(CharacterController& controller, Vector3 capsuleCenter) {
    ColliderState* state = controller.m_State.get();
    if (controller.m_World != this || state == nullptr || !state->object) return;
    state->syncedPosition = capsuleCenter;
    state->syncedRotation = Quaternion::Identity();
    state->object->setWorldTransform(ToBullet(capsuleCenter, Quaternion::Identity()));
    // The broadphase still holds the box of the old position. Without this update, queries that
    // search by box could miss the capsule at its new place until the box is next refreshed.
    m_Bullet->world.updateSingleAabb(state->object.get());
}

}  // namespace engine
