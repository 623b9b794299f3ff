/*
 * Maps an impact kind to its fixed name through a switch without a default; a value cast from
 * outside the enumeration leaves the switch and yields the empty string.
 */
#include "core/surfaces/SurfaceEffectType.h"

namespace Kestrel {

std::string_view SurfaceEffectTypeName(SurfaceEffectType type) {
    switch (type) {
        case SurfaceEffectType::SoftFootstep: return "SoftFootstep";
        case SurfaceEffectType::HardFootstep: return "HardFootstep";
        case SurfaceEffectType::FallImpact: return "FallImpact";
        case SurfaceEffectType::BulletHit: return "BulletHit";
        case SurfaceEffectType::Slash: return "Slash";
        case SurfaceEffectType::Stab: return "Stab";
        case SurfaceEffectType::Hit: return "Hit";
    }
    return "";
}

}  // namespace Kestrel
