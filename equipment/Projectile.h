// The base of what a weapon throws or fires as a physical object (a
// grenade, an explosive round, an arrow): the weapon spawns it, sets its
// body moving and tells it who launched it.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class LivingEntity;

class Projectile : public engine::Behaviour {
public:
    virtual void Launch(LivingEntity* launcher) = 0;

protected:
    Projectile() = default;

    // A projectile leaves from inside or beside its launcher's body: touching
    // it must neither deflect it nor set it off in the launcher's face.
    void IgnoreLauncherContacts(const LivingEntity* launcher);
};

}  // namespace Kestrel
