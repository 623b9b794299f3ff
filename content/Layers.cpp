/*
 * Names seven of the game's layers and turns off contact for two pairs, Player with Hitbox and
 * Player with Debris; the other pairs keep what the matrix already held, so a runtime must exist
 * first.
 */
#include "content/Layers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Kestrel::Layers {

void ApplyGameLayers() {
    engine::LayerMask::SetLayerName(Player, PlayerName);
    engine::LayerMask::SetLayerName(Hitbox, HitboxName);
    engine::LayerMask::SetLayerName(Ground, GroundName);
    engine::LayerMask::SetLayerName(Trigger, TriggerName);
    engine::LayerMask::SetLayerName(Interactable, InteractableName);
    engine::LayerMask::SetLayerName(FirstPersonView, FirstPersonViewName);
    engine::LayerMask::SetLayerName(Debris, DebrisName);
    engine::Physics::IgnoreLayerCollision(Player, Hitbox);
    engine::Physics::IgnoreLayerCollision(Player, Debris);
}

}  // namespace Kestrel::Layers
