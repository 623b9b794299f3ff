// Delivery of the physics hooks (OnCollision*, OnTrigger*,
// OnControllerColliderHit) to the components of an object. Each enabled
// component of an active object gets the call, in the object's component
// order; components added or destroyed by a callback are handled safely
// (the list is taken before the first call, and gone ones are skipped).
#pragma once

namespace engine {

class GameObject;
class Collider;
class Component;
struct Collision;
struct ControllerColliderHit;

class PhysicsCallbacks {
public:
    static void CollisionEnter(GameObject& object, const Collision& collision);
    static void CollisionStay(GameObject& object, const Collision& collision);
    static void CollisionExit(GameObject& object, const Collision& collision);
    static void TriggerEnter(GameObject& object, Collider& other);
    static void TriggerStay(GameObject& object, Collider& other);
    static void TriggerExit(GameObject& object, Collider& other);
    static void ControllerColliderHit(GameObject& object, const engine::ControllerColliderHit& hit);

    // Whether a component of the object may want OnCollisionStay (one that has
    // not shown it lacks the hook), so stays nobody hears need not be described.
    static bool ListensForCollisionStay(const GameObject& object);
    static bool ListensForTriggerStay(const GameObject& object);

private:
    template <typename Call>
    static void ForEachReceiver(GameObject& object, Call&& call);
    static bool Receives(const Component& component);
    static bool Listens(const GameObject& object, unsigned missingBit);
};

}  // namespace engine
