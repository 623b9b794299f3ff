// A blast at a point: it shakes the player's view through the game-wide
// shake broadcast, damages the living entities and the targets (zombies keep
// their own health) whose colliders lie in its radius, with a falloff by
// squared distance, and pushes the rigid bodies there. A launcher's explosive
// projectile carries one and calls Explode; one standing in a level can
// detonate by itself one frame after it starts. Its object's particles,
// sound and light, where it has them, are the blast's flash and boom.
#pragma once

#include "core/entity/IDetonation.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Kestrel {

class LivingEntity;

class Explosion : public engine::Behaviour, public IDetonation {
public:
    struct Settings {
        // Must stay off on explosions a projectile detonates, or they go off
        // a second time one frame after being switched on.
        bool DetonateOnStart = false;
        // Impulse of the health events and base force on rigid bodies.
        float Force = 105.0f;
        // Damage at the centre.
        float Damage = 100.0f;
        float Radius = 15.0f;
        // Scale of the shake broadcast.
        float Scale = 1.0f;
    };

    Explosion() = default;
    explicit Explosion(Settings settings) : m_Settings(settings) {}

    // The source is not used: the health events carry none.
    void Explode(LivingEntity* source = nullptr);
    // What a thrown or fired explosive sets off.
    void Detonate(LivingEntity* source) override { Explode(source); }

    // The damage at a squared distance from the centre: all of it at the
    // centre, three quarters at half the radius, nothing at the radius.
    float DamageAtSquaredDistance(float squaredDistance) const;

    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }
    int Detonations() const { return m_Detonations; }

protected:
    void Start() override;

private:
    engine::Routine DetonateNextFrame();
    void PlayEffects();

    Settings m_Settings;
    int m_Detonations = 0;
};

}  // namespace Kestrel
