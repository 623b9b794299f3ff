// The kinds of impact a surface answers with a sound and a visual effect.
// Hit has no effect on any surface: asking for it plays nothing.
#pragma once

#include <string_view>

namespace Kestrel {

enum class SurfaceEffectType {
    SoftFootstep = 0,
    HardFootstep = 1,
    FallImpact = 2,
    BulletHit = 3,
    Slash = 4,
    Stab = 5,
    Hit = 6,
};

// Kinds SoftFootstep..Stab have an effect per surface.
inline constexpr int kSurfaceEffectKindsWithEffects = 6;

// The kind's name as written in pool ids ("BulletHit"); "" for a value outside the enumeration.
std::string_view SurfaceEffectTypeName(SurfaceEffectType type);

}  // namespace Kestrel
