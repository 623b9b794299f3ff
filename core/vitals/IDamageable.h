// Anything a weapon can damage: body parts of living entities, destructible
// objects, barrels. Weapons look it up on the collider they hit and hand it
// the health event; what the receiver makes of it is its own business.
#pragma once

#include "core/vitals/HealthEventData.h"

namespace Kestrel {

class LivingEntity;

class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void TakeDamage(const HealthEventData& event) = 0;
    // The living entity behind the damaged object, or none.
    virtual LivingEntity* GetEntity() const = 0;

protected:
    IDamageable() = default;
    IDamageable(const IDamageable&) = default;
    IDamageable& operator=(const IDamageable&) = default;
};

}  // namespace Kestrel
