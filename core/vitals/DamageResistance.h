// The fraction of each kind of damage an entity shrugs off. Healing is never
// resisted; the vitals apply the fraction to damage only.
#pragma once

#include "core/vitals/HealthEventData.h"

namespace Kestrel {

struct DamageResistance {
    float GenericResistance = 0.1f;
    float CutResistance = 0.1f;
    float HitResistance = 0.1f;
    float StabResistance = 0.1f;
    float BulletResistance = 0.1f;

    // The fraction matching the event's damage type; 0 for a type outside the enumeration.
    float GetResistance(const HealthEventData& event) const;
};

}  // namespace Kestrel
