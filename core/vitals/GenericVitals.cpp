/*
 * Decides what becomes of a requested health change. Regeneration and outside requests both go
 * through ChangeHealth, whose tryer refuses, scales or clamps them before writing Health;
 * SetHealthToMax writes Health directly and so skips those rules.
 */
#include "core/vitals/GenericVitals.h"

#include <algorithm>

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Kestrel {

void GenericVitals::SetHealthToMax() {
    if (LivingEntity* entity = Entity()) entity->Health.Set(m_Settings.MaxHealth);
}

bool GenericVitals::InstallTryer() {
    LivingEntity* entity = Entity();
    if (entity == nullptr) {
        engine::Log::Error("Vitals on '{}' found no living entity on the object or above it; disabled",
                           GetGameObject().Name());
        SetEnabled(false);
        return false;
    }
    entity->ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Bind(this, &GenericVitals::TryChangeHealth));
    return true;
}

void GenericVitals::Start() {
    if (!InstallTryer()) return;
    SetHealthToMax();
}

bool GenericVitals::TryChangeHealth(HealthEventData event) {
    LivingEntity* entity = Entity();
    if (entity == nullptr) return false;

    const float health = entity->Health.Get();
    // Exact comparisons: the clamp below produces exactly 0 and exactly 100.
    if (health == 0.0f) return false;
    if (event.Delta() > 0.0f && health == HealthScaleTop) return false;

    float delta = event.Delta();
    // Health 30 hit by -50 against a resistance of 0.1 takes -45, and the clamp below ends it at
    // 0.
    if (delta < 0.0f) delta *= 1.0f - m_Settings.Resistance.GetResistance(event);

    entity->Health.Set(std::clamp(health + delta, 0.0f, HealthScaleTop));
    // Tests the delta after resistance, so a hit resisted in full leaves regeneration running.
    if (delta < 0.0f) m_Settings.HealthRegeneration.Pause();
    return true;
}

void GenericVitals::Update() {
    LivingEntity* entity = Entity();
    if (entity == nullptr || !m_Settings.HealthRegeneration.CanRegenerate()) return;
    const float health = entity->Health.Get();
    // Both ends are left out because the tryer would refuse the attempt there.
    if (health > 0.0f && health < HealthScaleTop) {
        entity->ChangeHealth.Try(HealthEventData(m_Settings.HealthRegeneration.RegenDelta()));
    }
}

}  // namespace Kestrel
