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
        // Nothing in the game has a pause control yet; Escape also frees the
        // locked mouse (the window's own setting), which is all it does today.
        {KeyCode::Escape, -1, {"Pause", "Resume"}},
    };
}

void InstallKeyBindings(engine::Runtime& runtime) {
    runtime.Module<engine::InputSystem>().SetControlBindings(KeyBindings());
}

}  // namespace Kestrel::Content
