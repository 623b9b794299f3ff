#include "core/vitals/DamageResistance.h"

namespace Kestrel {

float DamageResistance::GetResistance(const HealthEventData& event) const {
    switch (event.DamageType()) {
        case DamageType::Generic:
            return GenericResistance;
        case DamageType::Cut:
            return CutResistance;
        case DamageType::Hit:
            return HitResistance;
        case DamageType::Stab:
            return StabResistance;
        case DamageType::Bullet:
            return BulletResistance;
    }
    // A number read from settings that names no type resists nothing.
    return 0.0f;
}

}  // namespace Kestrel
