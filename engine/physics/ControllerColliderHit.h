// One contact a CharacterController made during a Move, delivered to the
// controller's object after the move.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null
    Vector3 point;
    // Surface normal at the point, facing the controller.
    Vector3 normal;
    // Direction of the part of the move that touched, and how far it went.
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

}  // namespace engine
