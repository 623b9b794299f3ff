/*
 * Passes the physics callbacks on to the scene events, once the base class's IsActivator has
 * accepted the object of the other collider.
 */
#include "level/Trigger3D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

bool Trigger3D::IsExplicitActivator(const engine::GameObject& object) const {
    for (const auto& collider : activators) {
        // Compares the owning objects, not the colliders, so a second collider on a listed object
        // counts too.
        if (const engine::Collider* c = collider.Get(); c && &c->GetGameObject() == &object) return true;
    }
    return false;
}

void Trigger3D::OnTriggerEnter(engine::Collider& other) {
    if (IsActivator(other.GetGameObject())) onEnter.Invoke();
}

void Trigger3D::OnTriggerStay(engine::Collider& other) {
    if (IsActivator(other.GetGameObject())) onStay.Invoke();
}

void Trigger3D::OnTriggerExit(engine::Collider& other) {
    if (IsActivator(other.GetGameObject())) onExit.Invoke();
}
