/*
 * Waits on the hub's Health and turns a value of 0 into death: Awake subscribes, OnHealthChanged
 * filters and Die does the work in one pass. The entity subscribed to is kept in its own handle,
 * so OnDestroy unsubscribes from that same one. Empty entries in the scene's lists are passed over
 * silently.
 */
#include "core/death/EntityDeathHandler.h"

#include "core/entity/LivingEntity.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace Kestrel {

void EntityDeathHandler::Awake() {
    LivingEntity* entity = Entity();
    if (entity == nullptr) {
        engine::Log::Error("Death handler on '{}' found no living entity on the object or above it; disabled",
                           GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    entity->Health.AddChangeListener(Callback<float>::Bind(this, &EntityDeathHandler::OnHealthChanged));
    m_Subscribed = engine::Handle<LivingEntity>(entity);
}

void EntityDeathHandler::OnDestroy() {
    // Stays empty when Awake found no hub, so there is nothing to undo.
    if (LivingEntity* entity = m_Subscribed.Get()) {
        entity->Health.RemoveChangeListener(Callback<float>::Bind(this, &EntityDeathHandler::OnHealthChanged));
    }
}

void EntityDeathHandler::OnHealthChanged(float health) {
    if (health == 0.0f) Die();
}

void EntityDeathHandler::Die() {
    m_Settings.DeathAudio.Play(SelectionMethod::Random, m_AudioSource.Get(), 1.0f);
    if (m_Settings.EnableDeathAnim) {
        if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(DeathTrigger);
    }

    for (const engine::Handle<engine::GameObject>& object : m_Settings.ObjectsToDisable) {
        if (object) object->SetActive(false);
    }
    for (const engine::Handle<engine::Behaviour>& behaviour : m_Settings.BehavioursToDisable) {
        if (!behaviour) continue;
        // Removed rather than disabled, so that nothing can switch the pose back on.
        if (auto* animator = dynamic_cast<engine::Animator*>(behaviour.Get())) {
            engine::Destroy(*animator);
        } else {
            behaviour->SetEnabled(false);
        }
    }
    for (const engine::Handle<engine::Collider>& collider : m_Settings.CollidersToDisable) {
        if (collider) collider->SetEnabled(false);
    }

    // Without a hub the steps above still take effect, but no removal is scheduled and no message
    // goes out.
    LivingEntity* entity = Entity();
    if (entity == nullptr) return;
    engine::Destroy(entity->GetGameObject(), m_Settings.DestroyTimer);
    // Sent last, so listeners find the listed objects, behaviours and colliders already switched
    // off.
    entity->Death.Send();
}

}  // namespace Kestrel
