#include "content/input/KeyBindings.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace Kestrel::Content {

engine::ControlBindingTable KeyBindings() {
    using engine::KeyCode;
    // Mouse buttons count only while the cursor is locked for mouse look; a
    // free mouse is a finger that presses what it points at.
    return {
        {KeyCode::None, 0, {"Shoot"}},
        {KeyCode::None, 1, {"Aim"}},
        {KeyCode::R, -1, {"Reload"}},
        {KeyCode::Space, -1, {"Jump"}},
        {KeyCode::C, -1, {"Crouch"}},
        {KeyCode::E, -1, {"Interact"}},
        {KeyCode::Q, -1, {"Switch"}},
        {KeyCode::G, -1, {"Drop"}},
        {KeyCode::F, -1, {"Arms"}},
        // Held to keep the wheel open; the interface also reads Tab itself.
        {KeyCode::Tab, -1, {"ItemWheel"}},
        {KeyCode::I, -1, {"Inventory"}},
        {KeyCode::H, -1, {"Heal"}},
        // A level's pause control, or its pause panel's resume; Escape also
        // frees the locked mouse (the window's own setting).
        {KeyCode::Escape, -1, {"Pause", "Resume"}},
    };
}

void InstallKeyBindings(engine::Runtime& runtime) {
    runtime.Module<engine::InputSystem>().SetControlBindings(KeyBindings());
}

}  // namespace Kestrel::Content
