#include "core/entity/EntityComponent.h"

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

LivingEntity* EntityComponent::Entity() const {
    // Inactive objects count: the hub is part of the structure, not of the state.
    if (!m_Entity) m_Entity = engine::Handle<LivingEntity>(GetComponentInParent<LivingEntity>(true));
    return m_Entity.Get();
}

}  // namespace Kestrel
