/*
 * Schedules the destruction of its object once; repeated calls leave the first countdown running
 * unchanged.
 */
#include "level/explosions/DetonationCleanup.h"

#include "engine/core/GameObject.h"

namespace Kestrel {

void DetonationCleanup::Detonate(LivingEntity* /*source*/) {
    if (m_Scheduled) return;
    m_Scheduled = true;
    engine::Destroy(GetGameObject(), m_Seconds);
}

}  // namespace Kestrel
