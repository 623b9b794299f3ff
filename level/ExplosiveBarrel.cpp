#include "level/ExplosiveBarrel.h"

#include <cmath>

#include "core/entity/LivingEntity.h"
#include "core/entity/SetOffCarried.h"
#include "engine/physics/Collider.h"

namespace Kestrel {

void ExplosiveBarrel::Start() { m_Health = m_InitialHealth; }

void ExplosiveBarrel::TakeDamage(const HealthEventData& event) {
    // Pellets of one shot, or a blade and a bullet in one step, all land
    // before the barrel is gone at the frame's end: it goes off once.
    if (m_Detonated) return;
    m_Health = std::fmax(0.0f, m_Health - std::fabs(event.Delta()));
    if (m_Health <= 0.0f) Detonate(event.Source().Get());
}

void ExplosiveBarrel::Detonate(LivingEntity* source) {
    if (m_Detonated) return;
    m_Detonated = true;
    m_Health = 0.0f;
    // The barrel is gone from this moment, not at the frame's end: the rest
    // of a shotgun's pellets fly on to what stood behind it.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(false);
    // Detached, what it carries outlives the barrel where the barrel stood.
    SetOffCarried(m_Explosion.Get(), false, source);
    SetOffCarried(m_LingeringFire.Get(), true, source);
    engine::Destroy(GetGameObject());
}

}  // namespace Kestrel
