// What the player's view points at: the collider, the interactive object
// found on it, and whether it could be interacted with when it was found.
// Fixed at creation; both references read as none once their objects are gone.
#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "items/interaction/InteractiveObject.h"

namespace Kestrel {

struct RaycastData {
    RaycastData(engine::Collider* collider, Kestrel::InteractiveObject* object)
        : m_Collider(collider),
          m_InteractiveObject(object),
          m_IsInteractable(object != nullptr && object->InteractionEnabled()) {}

    engine::Collider* Collider() const { return m_Collider.Get(); }
    Kestrel::InteractiveObject* InteractiveObject() const { return m_InteractiveObject.Get(); }
    bool IsInteractable() const { return m_IsInteractable; }

private:
    engine::Handle<engine::Collider> m_Collider;
    engine::Handle<Kestrel::InteractiveObject> m_InteractiveObject;
    bool m_IsInteractable;
};

}  // namespace Kestrel
