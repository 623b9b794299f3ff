// The on-screen controls of a level: a screen canvas with the look area over
// the right half of the screen and one button per operation of the player
// input ("Shoot", "Aim", "Crouch", "Jump", "Reload", "Arms", "Switch",
// "Interact", "Drop") and the item wheel and inventory buttons, each a round
// face with a generated icon that darkens and shrinks while pressed. The
// buttons carry the names the player input looks them up by, which are also
// the names scripted input presses. The canvas is a root object of its own,
// beside the player rig.
#pragma once

#include "engine/scene/Template.h"

namespace Kestrel::Content {

inline constexpr const char* PlayerControlsName = "PlayerControls";
inline constexpr const char* LookAreaName = "LookArea";
// Drawn over the scene's other canvases, so nothing covers the buttons.
inline constexpr int PlayerControlsSortOrder = 10;

engine::TemplateRef PlayerControlsTemplate();

}  // namespace Kestrel::Content
