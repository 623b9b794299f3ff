/*
 * Sweeps a sphere along the view and applies one blow to the first collider it meets. Damage,
 * impact effect, push and health event each depend on what the hit object carries, so a missing
 * part skips its own step and leaves the others to run. A miss returns the default result.
 */
#include "equipment/MeleeStrike.h"

#include "core/entity/LivingEntity.h"
#include "core/surfaces/SurfaceManager.h"
#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Kestrel {

MeleeStrikeResult CastMeleeStrike(const engine::Camera& camera, const MeleeStrike& strike, LivingEntity* source) {
    const engine::Transform& view = camera.GetTransform();
    const engine::Vector3 forward = view.Forward();
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(view.Position(), strike.Radius, forward, hit, strike.Distance, strike.HitMask,
                                     engine::QueryTriggerInteraction::Ignore)) {
        return {};
    }

    // A target keeps its own health apart from any vitals (a zombie): the
    // blow lowers it directly, as a bullet does.
    if (engine::GameObject* object = hit.HitObject()) {
        if (auto* target = object->GetComponent<ITarget>()) target->TakeDamage(strike.Damage);
        if (strike.NoImpactTag.empty() || !object->CompareTag(strike.NoImpactTag)) {
            SurfaceManager::SpawnEffect(hit, strike.ImpactEffect, 1.0f);
        }
    }
    if (hit.rigidbody != nullptr) {
        // Pushing at the contact point rather than the centre lets an off-centre blow turn the
        // body as well.
        hit.rigidbody->AddForceAtPosition(forward * strike.Impulse, hit.point, engine::ForceMode::Impulse);
    }
    MeleeStrikeResult result;
    // Set even when nothing there takes damage: a wall gives a hit with a null receiver.
    result.hit = true;
    if (hit.collider != nullptr) {
        result.receiver = hit.collider->GetGameObject().GetComponent<IDamageable>();
        if (result.receiver != nullptr) {
            // The event carries a change of health, so 15 damage goes in as -15, while ITarget
            // above takes the positive amount.
            result.receiver->TakeDamage(HealthEventData(-strike.Damage, strike.DamageType, hit.point, forward,
                                                        strike.Impulse, engine::Handle<LivingEntity>(source)));
        }
    }
    return result;
}

}  // namespace Kestrel
