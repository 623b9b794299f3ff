/*
 * Turns key and mouse button changes into touches on the on-screen controls. Both handlers walk
 * the binding table and pass each matching index to Press or Release. Press begins a touch at the
 * control's centre and records it in m_Held; Release looks that record up to end the same touch,
 * so a release without a record does nothing.
 */
#include "engine/input/sdl/ControlBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ControlBindings::ControlBindings(ControlBindingSettings settings) : m_Settings(std::move(settings)) {}

void ControlBindings::OnKey(InputSystem& input, KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    for (int i = 0; i < static_cast<int>(m_Settings.bindings.size()); ++i) {
        if (m_Settings.bindings[static_cast<size_t>(i)].key != key) continue;
        if (down) {
            Press(input, i);
        } else {
            Release(input, i);
        }
    }
}

void ControlBindings::OnMouseButton(InputSystem& input, int button, bool down) {
    for (int i = 0; i < static_cast<int>(m_Settings.bindings.size()); ++i) {
        if (m_Settings.bindings[static_cast<size_t>(i)].mouseButton != button) continue;
        // The lock matters for presses alone: a button pressed while locked must still lift its
        // finger if the cursor was freed in between.
        if (!down) {
            Release(input, i);
        } else if (input.CursorLockState() == CursorLockMode::Locked) {
            // An unlocked mouse is a finger of its own: it presses what it points at.
            Press(input, i);
        }
    }
}

void ControlBindings::Press(InputSystem& input, int bindingIndex) {
    if (m_Held.count(bindingIndex)) return;
    for (const std::string& name : m_Settings.bindings[static_cast<size_t>(bindingIndex)].controls) {
        OnScreenControl* control = input.FindControl(name);
        RectTransform* rect = control ? control->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // The centre as laid out now, not as last drawn.
        control->GetGameObject().GetRuntime().Module<UiSystem>().RefreshLayout();
        // The finger id follows the binding index (index 3 gives 2003). The position is kept so
        // that the lift lands where the press did, even if the control has moved or been disabled
        // since.
        const Held held{FirstFingerId + bindingIndex, rect->ScreenCenter()};
        input.InjectTouch(held.finger, TouchPhase::Began, held.position);
        m_Held.emplace(bindingIndex, held);
        return;
    }
}

void ControlBindings::Release(InputSystem& input, int bindingIndex) {
    auto it = m_Held.find(bindingIndex);
    if (it == m_Held.end()) return;
    input.InjectTouch(it->second.finger, TouchPhase::Ended, it->second.position);
    m_Held.erase(it);
}

// Release erases the entry it is given, so the loop takes the first one afresh each time instead
// of iterating.
void ControlBindings::ReleaseAll(InputSystem& input) {
    while (!m_Held.empty()) Release(input, m_Held.begin()->first);
}

}  // namespace engine
