// The record of a query hit: where, which collider, and what it belongs to.
// The pointers are borrowed for the frame of the query (destruction is
// deferred to the frame's end); keep a Handle to hold on to a collider.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct RaycastHit {
    Vector3 point;
    // Faces the query: a ray hitting a floor from above reads +Y.
    Vector3 normal;
    // Along the cast from its origin (for sphere casts, how far the sphere's
    // centre travelled before touching).
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The body the collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    // The hit object: the body's object when the collider belongs to a body,
    // else the collider's own.
    Transform* transform = nullptr;
    // Index of the mesh triangle hit (MeshCollider::SubMeshOfTriangle maps it
    // to a sub-mesh); -1 for every other shape.
    int triangleIndex = -1;

    GameObject* HitObject() const;
};

}  // namespace engine
