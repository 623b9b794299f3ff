/*
 * Calls the physics hooks on an object's components. The hooks all go through ForEachReceiver,
 * which lists the components first and checks each again just before its call, as an earlier
 * callback may have changed the object. The two stay hooks first ask Listens, so an object whose
 * components are all known to lack the hook costs no list.
 */
#include "engine/physics/PhysicsCallbacks.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"

namespace engine {

// A component marked for destruction can still sit in the object's list, so being enabled is not
// enough.
bool PhysicsCallbacks::Receives(const Component& component) {
    return !component.m_DestroyPending && component.IsEnabledSelf();
}

template <typename Call>
void PhysicsCallbacks::ForEachReceiver(GameObject& object, Call&& call) {
    if (!object.ActiveInHierarchy()) return;
    // Handles, not plain pointers, because Get gives null once a component is gone, where a
    // pointer would dangle.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(object.Components().size());
    for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    for (const Handle<Component>& handle : receivers) {
        Component* component = handle.Get();
        // A callback may deactivate the object or destroy its siblings.
        if (component == nullptr || !object.ActiveInHierarchy() || !Receives(*component)) continue;
        call(*component);
    }
}

void PhysicsCallbacks::CollisionEnter(GameObject& object, const Collision& collision) {
    ForEachReceiver(object, [&](Component& c) { c.OnCollisionEnter(collision); });
}
bool PhysicsCallbacks::Listens(const GameObject& object, unsigned missingBit) {
    if (!object.ActiveInHierarchy()) return false;
    for (const auto& component : object.Components()) {
        // A set bit means the component is known to lack the hook. One live component with the bit
        // clear is enough, and the delivery then calls every receiver, also those with the bit
        // set.
        if (Receives(*component) && !(component->m_MissingHooks & missingBit)) return true;
    }
    return false;
}

bool PhysicsCallbacks::ListensForCollisionStay(const GameObject& object) {
    return Listens(object, Component::kNoCollisionStay);
}

bool PhysicsCallbacks::ListensForTriggerStay(const GameObject& object) {
    return Listens(object, Component::kNoTriggerStay);
}

void PhysicsCallbacks::CollisionStay(GameObject& object, const Collision& collision) {
    if (!ListensForCollisionStay(object)) return;
    ForEachReceiver(object, [&](Component& c) { c.OnCollisionStay(collision); });
}
void PhysicsCallbacks::CollisionExit(GameObject& object, const Collision& collision) {
    ForEachReceiver(object, [&](Component& c) { c.OnCollisionExit(collision); });
}
void PhysicsCallbacks::TriggerEnter(GameObject& object, Collider& other) {
    ForEachReceiver(object, [&](Component& c) { c.OnTriggerEnter(other); });
}
void PhysicsCallbacks::TriggerStay(GameObject& object, Collider& other) {
    if (!ListensForTriggerStay(object)) return;
    ForEachReceiver(object, [&](Component& c) { c.OnTriggerStay(other); });
}
void PhysicsCallbacks::TriggerExit(GameObject& object, Collider& other) {
    ForEachReceiver(object, [&](Component& c) { c.OnTriggerExit(other); });
}
void PhysicsCallbacks::ControllerColliderHit(GameObject& object, const engine::ControllerColliderHit& hit) {
    ForEachReceiver(object, [&](Component& c) { c.OnControllerColliderHit(hit); });
}

}  // namespace engine
