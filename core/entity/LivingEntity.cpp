#include "core/entity/LivingEntity.h"

#include "core/entity/EntityComponent.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

void LivingEntity::Start() {
    Hitboxes.clear();
    for (IHitbox* hitbox : GetComponentsInChildren<IHitbox>(false)) {
        // Every component is an engine object; the handle needs that object's anchor.
        if (const auto* owner = dynamic_cast<const engine::Object*>(hitbox)) Hitboxes.emplace_back(hitbox, *owner);
    }
    for (EntityComponent* component : GetComponentsInChildren<EntityComponent>(true)) {
        component->OnEntityStart();
    }
}

}  // namespace Kestrel
