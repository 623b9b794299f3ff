/*
 * Start scales the health once and keeps the result as the full mark of the bar. TakeDamage then
 * lowers it, and the hit that brings it to zero or below runs Die, which marks the zombie dead,
 * starts DeathRoutine and schedules the removal of the object. LateUpdate works apart from the
 * hits: it lets the trailing bar catch up with the main one and keeps the canvas facing the
 * camera.
 */
#include "level/TargetScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "level/GameController.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {

float TargetScript::ChapterHealthFactor(int chapter) {
    switch (chapter) {
        case 1: return 2.0f;
        case 2: return 3.0f;
        case 3: return 4.0f;
        default: return 1.0f;
    }
}

void TargetScript::Start() {
    if (engine::GameObject* canvas = HealthCanvas.Get()) canvas->SetActive(false);
    m_Animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    m_GameManager = engine::Handle<GameController>(GetGameObject().GetRuntime().FindObjectOfType<GameController>());
    const int chapter =
        GetGameObject().GetRuntime().Module<engine::Preferences>().GetInt(PreferenceKeys::SelectedChapter, 0);
    // The maximum is taken after the scaling, so a fresh zombie shows a full bar in every chapter.
    // At chapter index 2, 50 becomes 150, and a hit of 30 leaves 120 / 150 = 0.8.
    health *= ChapterHealthFactor(chapter);
    maxHealth = health;
}

engine::Image* TargetScript::HealthBarImage() const {
    engine::GameObject* bar = HealthBar.Get();
    return bar ? bar->GetComponent<engine::Image>() : nullptr;
}

void TargetScript::TakeDamage(float damage) {
    // A dead zombie's collider is off, but hits of the same step (a shotgun's
    // pellets, an explosion) still arrive: they must not kill or count it twice.
    if (m_Dead) return;
    health -= damage;
    if (engine::GameObject* canvas = HealthCanvas.Get()) canvas->SetActive(true);
    if (engine::Image* bar = HealthBarImage()) bar->SetFillAmount(maxHealth > 0.0f ? health / maxHealth : 0.0f);
    if (health <= 0.0f) {
        Die();
        if (engine::GameObject* canvas = HealthCanvas.Get()) canvas->SetActive(false);
    } else if (engine::Animator* animator = m_Animator.Get()) {
        animator->SetTrigger(HitTrigger);
    }
}

void TargetScript::Die() {
    m_Dead = true;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(DeathTrigger);
    StartRoutine(DeathRoutine());
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(0.0f);
    if (engine::Collider* collider = collider_to_disable.Get()) collider->SetEnabled(false);
    // Writing `i + 1 < size()` leaves out the last entry and also holds for an empty list, where
    // `size() - 1` would wrap round to a huge number.
    for (size_t i = 0; i + 1 < components_to_disable.size(); ++i) {
        if (engine::Behaviour* part = components_to_disable[i].Get()) part->SetEnabled(false);
    }
    if (GameController* game = m_GameManager.Get()) {
        game->zombiesRemaining -= 1;
        game->RefreshZombieCounter();
        game->AddKill();
    }
    engine::Destroy(GetGameObject(), DestroyDelay);
}

engine::Routine TargetScript::DeathRoutine() {
    co_await engine::WaitForSeconds{DissolveDelay};
    if (engine::Behaviour* dissolve = dissolver.Get()) {
        dissolve->SetEnabled(true);
        if (engine::Behaviour* shadow = shadowAnim.Get()) shadow->SetEnabled(true);
        co_return;
    }
    // Reached only without a dissolver. The two waits add up to 1.75 + 2.15 = 3.9 s and must stay
    // below DestroyDelay (4 s), because the particle has to be detached before the zombie is
    // removed.
    co_await engine::WaitForSeconds{ParticleDelay};
    if (engine::ParticleSystem* particle = deathParticle.Get()) {
        // Detached, the effect outlives the zombie it leaves behind.
        particle->GetTransform().SetParent(nullptr, true);
        particle->Play();
        // The lifetime is added so that particles emitted at the very end of the duration can
        // still fade out.
        engine::Destroy(particle->GetGameObject(), particle->Duration() + particle->StartLifetime());
    }
}

void TargetScript::LateUpdate() {
    engine::GameObject* canvas = HealthCanvas.Get();
    if (canvas == nullptr) return;
    if (canvas->ActiveSelf()) {
        engine::Image* trailing = HealthBarEffect.Get();
        const engine::Image* bar = HealthBarImage();
        if (trailing && bar) {
            const float f = bar->FillAmount();
            // Steps down by a fixed amount per frame. A step may pass the main bar, and the next
            // frame then sets it level: with the bar at 0.80 and a step of 0.02, 0.81 goes to 0.79
            // and then to 0.80.
            trailing->SetFillAmount(trailing->FillAmount() > f ? trailing->FillAmount() - HPEffect_Speed : f);
        }
    }
    if (const engine::Camera* camera = engine::Camera::Main()) {
        canvas->GetTransform().LookAt(camera->GetTransform().Position());
    }
}

}  // namespace Kestrel
