/*
 * Gives projectiles two shared services: ignoring contact with whoever launched them, and ending a
 * flight that has gone on too long or fallen too low.
 */
#include "equipment/Projectile.h"

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace Kestrel {

void Projectile::IgnoreLauncherContacts(const LivingEntity* launcher) {
    if (launcher == nullptr) return;
    const std::vector<engine::Collider*> own = GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    for (engine::Collider* theirs : launcher->GetGameObject().GetComponentsInChildren<engine::Collider>(true)) {
        // Collisions are ignored pair by pair, so 2 colliders against 10 make 20 calls.
        for (engine::Collider* mine : own) engine::Physics::IgnoreCollision(*mine, *theirs);
    }
}

bool Projectile::EndFlightPastLimits(const FlightLimits& limits) {
    // Destruction waits for the frame's end, so further physics steps may still arrive; they
    // neither count time nor destroy again.
    if (m_FlightEnded) return true;
    m_FlightTime += engine::Time::FixedDeltaTime;
    const bool outlived = limits.Lifetime > 0.0f && m_FlightTime >= limits.Lifetime;
    // The height limit holds even when a Lifetime of 0 switches the time limit off.
    if (!outlived && !(GetTransform().Position().y < limits.KillHeight)) return false;
    m_FlightEnded = true;
    engine::Destroy(GetGameObject());
    return true;
}

}  // namespace Kestrel
