// A zombie's own health: weapons lower it directly (ITarget), a hit shows
// the floating health bar and plays the hit reaction, and the killing hit
// plays the death, switches off the zombie's parts and collider, counts the
// kill and removes the zombie 4 s later. Chapter scaling of the health (x1,
// x2, x3, x4 for chapter index 0..3) is applied once, at start.
#pragma once

#include <vector>

#include "core/vitals/ITarget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Behaviour;
class Collider;
class Image;
class ParticleSystem;
}  // namespace engine

namespace Kestrel {

class GameController;

class TargetScript final : public engine::Behaviour, public ITarget {
public:
    static constexpr const char* HitTrigger = "Hit";
    static constexpr const char* DeathTrigger = "Die";
    static constexpr float DestroyDelay = 4.0f;
    static constexpr float DissolveDelay = 1.75f;
    static constexpr float ParticleDelay = 2.15f;

    // Set in the template.
    engine::Handle<engine::Behaviour> dissolver;
    engine::Handle<engine::ParticleSystem> deathParticle;
    float health = 50.0f;
    // Switched off at death, all but the last entry (which stays on).
    std::vector<engine::Handle<engine::Behaviour>> components_to_disable;
    engine::Handle<engine::Collider> collider_to_disable;
    engine::Handle<engine::GameObject> HealthCanvas;
    engine::Handle<engine::GameObject> HealthBar;
    engine::Handle<engine::Image> HealthBarEffect;
    float HPEffect_Speed = 0.0f;
    engine::Handle<engine::Behaviour> shadowAnim;

    float maxHealth = 0.0f;

    float Health() const { return health; }
    bool IsDead() const { return m_Dead; }
    static float ChapterHealthFactor(int chapter);

    void TakeDamage(float damage) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Die();
    engine::Routine DeathRoutine();
    engine::Image* HealthBarImage() const;

    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<GameController> m_GameManager;
    bool m_Dead = false;
};

}  // namespace Kestrel
