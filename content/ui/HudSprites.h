// The generated pictures of the in-game interface and the on-screen
// controls: control icons, crosshair pieces, bars, bullets, the blood
// vignette, the hit arrow, the wheel's ring and frames and the fire-mode
// icons. Each is painted once and shared.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Kestrel::Content::HudSprites {

using SpriteRef = std::shared_ptr<const engine::Sprite>;

// An icon of an on-screen control by its control name (Shoot, Aim, Reload,
// Jump, Crouch, Interact, Switch, Arms, Drop, Pause, ItemWheel, Inventory,
// Trapdoor); a plain disc for any other name.
SpriteRef ControlIcon(std::string_view control);
// The round button face under a control's icon.
SpriteRef ButtonFace();

SpriteRef White();
SpriteRef CrosshairArm();
SpriteRef CrosshairDot();
SpriteRef Heart();
SpriteRef Bolt();
SpriteRef Medkit();
SpriteRef Bullet();
SpriteRef BloodVignette();
SpriteRef HitArrow();
SpriteRef WheelRing();
SpriteRef SlotFrame();
SpriteRef SwapDial();
SpriteRef ReloadHint();
SpriteRef FireModeSafety();
SpriteRef FireModeSemi();
SpriteRef FireModeBurst();
SpriteRef FireModeAuto();

}  // namespace Kestrel::Content::HudSprites
