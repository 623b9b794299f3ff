#include "equipment/Projectile.h"

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Kestrel {

void Projectile::IgnoreLauncherContacts(const LivingEntity* launcher) {
    if (launcher == nullptr) return;
    const std::vector<engine::Collider*> own = GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    for (engine::Collider* theirs : launcher->GetGameObject().GetComponentsInChildren<engine::Collider>(true)) {
        for (engine::Collider* mine : own) engine::Physics::IgnoreCollision(*mine, *theirs);
    }
}

}  // namespace Kestrel
