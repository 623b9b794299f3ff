#include "level/explosions/Explosion.h"

#include <algorithm>
#include <vector>

#include "core/lights/LightEffect.h"
#include "core/camera/ShakeManager.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrel {

namespace {

// The physics push reaches only this far from the centre, whatever the
// blast radius: a blast hurts far, but throws only what is close.
constexpr float PushRadius = 2.0f;

engine::Vector3 DirectionFrom(engine::Vector3 centre, engine::Vector3 point) {
    const engine::Vector3 offset = point - centre;
    return offset.Magnitude() > 0.00001f ? offset.Normalized() : engine::Vector3::Zero();
}

}  // namespace

void Explosion::Start() {
    if (m_Settings.DetonateOnStart) StartRoutine(DetonateNextFrame());
}

engine::Routine Explosion::DetonateNextFrame() {
    co_await engine::NextFrame{};
    Explode();
}

void Explosion::PlayEffects() {
    // The blast's own flash, fireball and boom, where its object has them.
    if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    if (auto* light = GetComponent<LightEffect>()) light->Play(false);
}

float Explosion::DamageAtSquaredDistance(float squaredDistance) const {
    const float radiusSquared = m_Settings.Radius * m_Settings.Radius;
    // A blast of no size hurts only what sits at its very centre.
    const float fraction = radiusSquared > 0.0f ? std::min(1.0f, squaredDistance / radiusSquared)
                                                : (squaredDistance > 0.0f ? 1.0f : 0.0f);
    return m_Settings.Damage * (1.0f - fraction);
}

void Explosion::Explode(LivingEntity* /*source*/) {
    ++m_Detonations;
    const engine::Vector3 centre = GetTransform().Position();
    PlayEffects();
    ShakeManager::ShakeEvent().Send(ShakeEventData(centre, m_Settings.Radius, m_Settings.Scale, ShakeType::Explosion));

    const std::vector<engine::Collider*> colliders = engine::Physics::OverlapSphere(centre, m_Settings.Radius);
    std::vector<engine::Handle<engine::Rigidbody>> bodies;
    // A zombie is hit through several colliders (its limbs) but has one
    // health: it takes the blast once, measured to its own position.
    std::vector<ITarget*> targetsHit;
    for (engine::Collider* collider : colliders) {
        engine::GameObject& object = collider->GetGameObject();
        if (engine::Rigidbody* body = collider->AttachedRigidbody()) {
            const bool known = std::any_of(bodies.begin(), bodies.end(),
                                           [body](const engine::Handle<engine::Rigidbody>& b) { return b.Get() == body; });
            if (!known) bodies.emplace_back(body);
        }
        const engine::Vector3 position = object.GetTransform().Position();
        if (LivingEntity* entity = object.GetComponent<LivingEntity>()) {
            const float delta = -DamageAtSquaredDistance((position - centre).SqrMagnitude());
            entity->ChangeHealth.Try(HealthEventData(delta, centre, DirectionFrom(centre, position), m_Settings.Force,
                                                     engine::Vector3::Zero()));
        }
        if (ITarget* target = object.GetComponentInParent<ITarget>()) {
            if (std::find(targetsHit.begin(), targetsHit.end(), target) != targetsHit.end()) continue;
            auto* owner = dynamic_cast<engine::Component*>(target);
            targetsHit.push_back(target);
            const engine::Vector3 targetPosition = owner ? owner->GetTransform().Position() : position;
            target->TakeDamage(DamageAtSquaredDistance((targetPosition - centre).SqrMagnitude()));
        }
    }

    for (const engine::Handle<engine::Rigidbody>& handle : bodies) {
        engine::Rigidbody* body = handle.Get();
        // A damage handler above may have destroyed or disabled the body.
        if (!body) continue;
        float force = m_Settings.Force;
        if (auto* damageable = body->GetComponent<IDamageable>()) {
            if (LivingEntity* entity = damageable->GetEntity()) {
                // A ragdoll shares the push among its parts.
                force /= static_cast<float>(std::max<std::size_t>(1, entity->Hitboxes.size()));
            }
        }
        body->AddExplosionForce(force, centre, PushRadius, m_Settings.Radius, engine::ForceMode::Impulse);
    }
}

}  // namespace Kestrel
