// What a contact callback receives: the other collider, the touching points
// and how fast the two met. Each record is written from the receiver's side:
// `collider` is the other one and contact normals point from the other
// collider towards the receiver.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's body, or null
    GameObject* gameObject = nullptr;  // the other's hit object (its body's when it has one)
    Transform* transform = nullptr;
    // Velocity of the other relative to the receiver at the first contact
    // point, as the two moved into the step that found the contact: a ball
    // falling at 5 m/s onto the ground reads (0, 5, 0).
    Vector3 relativeVelocity;
    // Empty on exit.
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
