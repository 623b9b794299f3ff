/*
 * Connects on-screen buttons to the player input in two steps: FindRegistered looks the controls
 * up by name, then BindPlayerInputButtons adds the listeners. A button that was not found stays an
 * empty handle and is skipped when binding, so a screen may carry only some of them.
 */
#include "core/input/PlayerInputButtons.h"

#include "core/input/PlayerInput_PC.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenButton.h"

namespace Kestrel {
namespace {

engine::Handle<engine::OnScreenButton> FindButton(const char* name) {
    // The cast turns a control of another type into null, so a name used by something else counts
    // as not found.
    return engine::Handle<engine::OnScreenButton>(
        dynamic_cast<engine::OnScreenButton*>(engine::Input::System().FindControl(name)));
}

void OnTap(const engine::Handle<engine::OnScreenButton>& button, PlayerInput_PC& input,
           void (PlayerInput_PC::*operation)()) {
    if (engine::OnScreenButton* target = button.Get()) target->Clicked().AddListener(input, operation);
}

}  // namespace

PlayerInputButtons PlayerInputButtons::FindRegistered() {
    // HoldToAim is not looked up and keeps its default; a caller wanting the other mode sets it
    // before binding, which reads it once.
    PlayerInputButtons buttons;
    buttons.Shoot = FindButton(kShoot);
    buttons.Aim = FindButton(kAim);
    buttons.Crouch = FindButton(kCrouch);
    buttons.Jump = FindButton(kJump);
    buttons.Reload = FindButton(kReload);
    buttons.Arms = FindButton(kArms);
    buttons.Switch = FindButton(kSwitch);
    buttons.Interact = FindButton(kInteract);
    buttons.Drop = FindButton(kDrop);
    return buttons;
}

void BindPlayerInputButtons(PlayerInput_PC& input, const PlayerInputButtons& buttons) {
    if (engine::OnScreenButton* shoot = buttons.Shoot.Get()) {
        shoot->Pressed().AddListener(input, &PlayerInput_PC::ShootButtonDown);
        shoot->Released().AddListener(input, &PlayerInput_PC::ShootingButtonUp);
    }
    if (engine::OnScreenButton* aim = buttons.Aim.Get()) {
        // Holding passes the state explicitly, true on press and false on release, while a click
        // calls Aim without an argument.
        if (buttons.HoldToAim) {
            PlayerInput_PC* target = &input;
            aim->Pressed().AddListener(input, [target] { target->Aim(true); });
            aim->Released().AddListener(input, [target] { target->Aim(false); });
        } else {
            aim->Clicked().AddListener(input, [target = &input] { target->Aim(); });
        }
    }
    OnTap(buttons.Crouch, input, &PlayerInput_PC::Crouch);
    OnTap(buttons.Jump, input, &PlayerInput_PC::checkJump);
    OnTap(buttons.Reload, input, &PlayerInput_PC::Reload);
    OnTap(buttons.Arms, input, &PlayerInput_PC::ChangeArms);
    OnTap(buttons.Switch, input, &PlayerInput_PC::SwitchWeapon);
    OnTap(buttons.Interact, input, &PlayerInput_PC::PlayerInteract);
    OnTap(buttons.Drop, input, &PlayerInput_PC::DropItem);
}

}  // namespace Kestrel
