// The Bullet side of colliders and bodies (private to the physics facility).
// Every Bullet collision object of ours carries a PhysicsObject as its user
// pointer, naming what it stands for: one standalone collider, or a body's
// compound of colliders (whose child index picks the collider).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;

struct PhysicsObject {
    enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

    Collider* collider = nullptr;  // a standalone collider; null for a body's compound
    Rigidbody* body = nullptr;     // the compound's body, or the body a standalone collider follows
    const std::vector<Collider*>* children = nullptr;  // a compound's colliders by child index
    Motion motion = Motion::Static;
    bool trigger = false;
    bool controller = false;
    int layer = 0;

    // The contact tracker's notes, kept here so that a sleeping pair costs it
    // no look-up (see ContactTracker::Gather): the last gather that looked at
    // the object and the last that found it asleep, whether it counts as
    // quiet in the gather that looked last, and whether one of its manifolds
    // went away or was emptied since it was last looked at.
    mutable std::uint64_t seenInGather = 0;
    mutable std::uint64_t asleepInGather = 0;
    mutable bool quiet = false;
    mutable bool manifoldChanged = false;

    bool IsCompound() const { return collider == nullptr; }
    // The collider behind a shape index reported by Bullet (the compound
    // child index; ignored for standalone colliders).
    Collider* ColliderOf(int shapeIndex) const;
    static const PhysicsObject* Of(const btCollisionObject* object) {
        return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
    }
};

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    // Set for a standalone collider; null while part of a body's compound.
    std::unique_ptr<btCollisionObject> object;
    PhysicsObject record;
    Rigidbody* compoundBody = nullptr;
    std::uint64_t registration = 0;  // orders the world's lists as it took the colliders in
    Vector3 builtScale;
    // Pose last handed to Bullet, to spot Transforms that moved.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    // The Transform's pose serial when the pose was last read: while it holds,
    // nothing about the pose or scale needs reading again.
    std::uint64_t syncedPoseSerial = 0;
    // Whether a component on the collider's object (or its body's) may hear
    // a stay, as worked out when Component::ReceiverSerial() read
    // `hearingSerial` (0: not worked out).
    std::uint64_t hearingSerial = 0;
    bool hearsCollisionStay = false;
    bool hearsTriggerStay = false;
};

struct BodyState {
    // What a step reads of a sleeping body comes first, together.
    PhysicsObject record;
    // The Transform's pose serial when the pose below was last written to or
    // read from it: while it holds, the Transform was not moved.
    std::uint64_t syncedPoseSerial = 0;
    // The pre-step values below were taken while the body slept. A sleeping
    // body has no velocity (Bullet clears it when it falls asleep, and
    // whatever gives it one wakes it), so they hold for as long as it sleeps on.
    bool preStepAsleep = false;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;  // compound children, in order
    Vector3 centerOfMass;              // local, in use
    // Pose last written to (or read from) the Transform.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    Vector3 movePosition;
    Quaternion moveRotation;
    // Velocities going into the current step, for contact reports.
    btVector3 preStepLinear{0, 0, 0};
    btVector3 preStepAngular{0, 0, 0};
    btVector3 preStepCenter{0, 0, 0};
};

inline Collider* PhysicsObject::ColliderOf(int shapeIndex) const {
    if (collider != nullptr) return collider;
    if (children == nullptr || children->empty()) return nullptr;
    // Some Bullet paths report -1 for a compound's only child.
    const bool inRange = shapeIndex >= 0 && shapeIndex < static_cast<int>(children->size());
    return (*children)[inRange ? static_cast<size_t>(shapeIndex) : 0];
}

}  // namespace engine
