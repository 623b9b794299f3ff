// One blow of a hand-held weapon or a fist: a sphere swept forward from the
// view that finds the first thing in reach. What it hits gets the blow's
// damage (a target's own health, a damage receiver's health event), a push
// along the view and its surface's impact effect. Melee weapons and bare
// fists share it, so both hurt zombies the way a bullet does.
#pragma once

#include <string>

#include "core/surfaces/SurfaceEffectType.h"
#include "core/vitals/DamageType.h"

namespace engine {
class Camera;
}

namespace Kestrel {

class IDamageable;
class LivingEntity;

struct MeleeStrike {
    // Layers the sweep hits; nothing by default.
    int HitMask = 0;
    float Distance = 1.5f;
    float Radius = 0.2f;
    float Damage = 15.0f;
    float Impulse = 30.0f;
    SurfaceEffectType ImpactEffect = SurfaceEffectType::Slash;
    Kestrel::DamageType DamageType = Kestrel::DamageType::Hit;
    // Objects with this tag show no impact effect; empty shows one on every hit.
    std::string NoImpactTag;
};

struct MeleeStrikeResult {
    bool hit = false;
    // The damage receiver of the collider hit, or none.
    IDamageable* receiver = nullptr;
};

MeleeStrikeResult CastMeleeStrike(const engine::Camera& camera, const MeleeStrike& strike, LivingEntity* source);

}  // namespace Kestrel
