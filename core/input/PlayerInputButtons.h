// Wires the level's on-screen buttons to the player input: the shoot button
// and the hold-to-aim button by press and release, the others by tap. The
// buttons are found by their control names, the same names scripted input
// presses ("Shoot", "Jump" ...); a missing button is simply left unbound.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class OnScreenButton;
}

namespace Kestrel {

class PlayerInput_PC;

struct PlayerInputButtons {
    static constexpr const char* kShoot = "Shoot";
    static constexpr const char* kAim = "Aim";
    static constexpr const char* kCrouch = "Crouch";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kReload = "Reload";
    static constexpr const char* kArms = "Arms";
    static constexpr const char* kSwitch = "Switch";
    static constexpr const char* kInteract = "Interact";
    static constexpr const char* kDrop = "Drop";

    engine::Handle<engine::OnScreenButton> Shoot;
    engine::Handle<engine::OnScreenButton> Aim;
    engine::Handle<engine::OnScreenButton> Crouch;
    engine::Handle<engine::OnScreenButton> Jump;
    engine::Handle<engine::OnScreenButton> Reload;
    engine::Handle<engine::OnScreenButton> Arms;
    engine::Handle<engine::OnScreenButton> Switch;
    engine::Handle<engine::OnScreenButton> Interact;
    engine::Handle<engine::OnScreenButton> Drop;
    // Held to aim; false makes each tap toggle aiming.
    bool HoldToAim = true;

    // The enabled buttons registered under the names above.
    static PlayerInputButtons FindRegistered();
};

// Binds every button present; the bindings end with the input component.
void BindPlayerInputButtons(PlayerInput_PC& input, const PlayerInputButtons& buttons);

}  // namespace Kestrel
