// A burning patch on the ground: once ignited it burns at full strength for
// a while, then dies down, damaging whatever stands in its trigger volume
// on every physics step. It hurts living entities through their health
// attempt and targets (zombies) through their own health.
//
// Not ignited -> burning (LingeringTime) -> dying down (StopDuration; damage
// and volume fall linearly) -> out (no damage; the object stays until
// something else removes it).
#pragma once

#include <vector>

#include "core/entity/IDetonation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Kestrel {

class ITarget;
class LightEffect;
class LivingEntity;

class LingeringFire : public engine::Behaviour, public IDetonation {
public:
    struct Settings {
        float DamagePerSecond = 20.0f;
        // Seconds of full burning.
        float LingeringTime = 5.0f;
        // Seconds of dying down.
        float StopDuration = 1.0f;
        // What the ray that puts the fire on the ground hits.
        int LayerMask = ~0;
    };

    LingeringFire() = default;
    explicit LingeringFire(Settings settings) : m_Settings(settings) {}

    // Called once, after the object has been switched on.
    void Ignite();
    // A thrown or fired explosive lights it where it went off.
    void Detonate(LivingEntity* /*source*/) override { Ignite(); }

    bool IsBurning() const { return m_Burning; }
    bool IsIgnited() const { return m_Ignited; }
    // The damage multiplier: 1, falling to 0 while the fire dies down.
    float Intensity() const { return m_Intensity; }

    void SetLightEffect(engine::Handle<LightEffect> light) { m_LightEffect = std::move(light); }
    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // What one collider inside stands for: an entity, a target, or both.
    struct Occupant {
        engine::Handle<LivingEntity> entity;
        engine::Handle<engine::Component> targetOwner;
        ITarget* target = nullptr;
    };

    static Occupant OccupantOf(engine::Collider& collider);
    void SnapToGround();
    engine::Routine BurnOutRoutine();
    void Fire();

    Settings m_Settings;
    engine::Handle<LightEffect> m_LightEffect;
    engine::Handle<engine::AudioSource> m_Audio;
    engine::Handle<engine::ParticleSystem> m_Particles;
    bool m_Ignited = false;
    bool m_Burning = true;
    float m_Intensity = 1.0f;
    // One entry per collider inside, so an entity with two colliders inside
    // stays listed until both have left.
    std::vector<Occupant> m_Inside;
    // The fixed-clock time of the step that last burned: every collider
    // inside reports each step, but each step burns once.
    float m_LastBurnStep = -1.0f;
};

}  // namespace Kestrel
