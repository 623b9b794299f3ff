/*
 * Looks the on-screen buttons up once, counts them, and binds them to the player input on the same
 * object if at least one was found.
 */
#include "content/player/PlayerControlsBinding.h"

#include "core/input/PlayerInputButtons.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Kestrel::Content {
namespace {

// A button absent from the scene tests false, so with Shoot and Jump alone the count is 2.
int CountBound(const PlayerInputButtons& buttons) {
    int count = 0;
    for (const auto* button : {&buttons.Shoot, &buttons.Aim, &buttons.Crouch, &buttons.Jump, &buttons.Reload,
                               &buttons.Arms, &buttons.Switch, &buttons.Interact, &buttons.Drop}) {
        if (*button) ++count;
    }
    return count;
}

}  // namespace

void PlayerControlsBinding::Start() {
    auto* input = GetComponent<PlayerInput_PC>();
    if (input == nullptr) {
        engine::Log::Error("Player controls on '{}': no player input to bind; disabled", GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    const PlayerInputButtons buttons = PlayerInputButtons::FindRegistered();
    m_BoundCount = CountBound(buttons);
    // Only a count of zero stops here; a partial set is bound with its gaps.
    if (m_BoundCount == 0) {
        engine::Log::Warning("Player controls on '{}': no on-screen buttons in the scene; the input stays unbound",
                             GetGameObject().Name());
        return;
    }
    BindPlayerInputButtons(*input, buttons);
}

}  // namespace Kestrel::Content
