// The base of a component that belongs to a living entity: it finds its hub
// on its own object or the nearest ancestor, the first time it asks, and
// keeps it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {

class LivingEntity;

class EntityComponent : public engine::Behaviour {
public:
    // None when neither the object nor an ancestor holds a hub.
    LivingEntity* Entity() const;

protected:
    EntityComponent() = default;

    // Called once by the hub at its start, after it collected its hitboxes.
    virtual void OnEntityStart() {}

private:
    friend class LivingEntity;
    mutable engine::Handle<LivingEntity> m_Entity;
};

}  // namespace Kestrel
