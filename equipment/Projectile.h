// The base of what a weapon throws or fires as a physical object (a
// grenade, an explosive round, an arrow): the weapon spawns it, sets its
// body moving and tells it who launched it.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class LivingEntity;

class Projectile : public engine::Behaviour {
public:
    // How long and how low a launched projectile may fly before it is taken
    // away: one that misses everything would otherwise fall, drawn, lit and
    // heard, for the rest of the level.
    struct FlightLimits {
        // Seconds of flight; 0 or less flies on without end.
        float Lifetime = 10.0f;
        // The world height below which it is gone (under every level's ground).
        float KillHeight = -100.0f;
    };

    virtual void Launch(LivingEntity* launcher) = 0;

protected:
    Projectile() = default;

    // A projectile leaves from inside or beside its launcher's body: touching
    // it must neither deflect it nor set it off in the launcher's face.
    void IgnoreLauncherContacts(const LivingEntity* launcher);

    // Called every physics step the projectile flies: adds the step to its
    // flight and, past either limit, destroys it at the frame's end. True
    // once it is on its way out.
    bool EndFlightPastLimits(const FlightLimits& limits);

private:
    float m_FlightTime = 0.0f;
    bool m_FlightEnded = false;
};

}  // namespace Kestrel
