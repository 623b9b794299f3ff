// The spread of a shot widened or narrowed by how the shooter stands: the
// first of jumping, running, crouching and walking that applies, then aiming
// on top. A gun's rays and a launcher's projectiles scatter by the same rule,
// each from its own settings (any with the five factors).
#pragma once

#include "core/entity/Player.h"

namespace Kestrel {

template <class Factors>
float StanceSpread(float spread, const Player* player, const Factors& factors) {
    if (player == nullptr) return spread;
    if (player->Jump.Active()) {
        spread *= factors.JumpSpreadFactor;
    } else if (player->Run.Active()) {
        spread *= factors.RunSpreadFactor;
    } else if (player->Crouch.Active()) {
        spread *= factors.CrouchSpreadFactor;
    } else if (player->Walk.Active()) {
        spread *= factors.WalkSpreadFactor;
    }
    if (player->Aim.Active()) spread *= factors.AimSpreadFactor;
    return spread;
}

}  // namespace Kestrel
