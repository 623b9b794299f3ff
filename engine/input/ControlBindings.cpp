/*
 * Turns key and mouse-button events into synthetic touches on interface elements. A press files
 * its finger and position under the binding's index, and the matching release reads that record
 * back, so the lift reaches the same finger at the same spot even if the control has moved or
 * gone. Both go out through InputSystem::InjectTouch, which only queues them.
 */
#include "engine/input/ControlBindings.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const ControlBinding* ControlBindings::ForKey(KeyCode key) const {
    for (const ControlBinding& binding : m_Table) {
        if (key != KeyCode::None && binding.key == key) return &binding;
    }
    return nullptr;
}

void ControlBindings::OnKey(InputSystem& input, KeyCode key, bool down) {
    // Mouse bindings leave their key at None by default, so None would match them.
    if (key == KeyCode::None) return;
    for (int i = 0; i < static_cast<int>(m_Table.size()); ++i) {
        if (m_Table[static_cast<size_t>(i)].key != key) continue;
        if (down) {
            Press(input, i);
        } else {
            Release(input, i);
        }
    }
}

void ControlBindings::OnMouseButton(InputSystem& input, int button, bool down) {
    for (int i = 0; i < static_cast<int>(m_Table.size()); ++i) {
        if (m_Table[static_cast<size_t>(i)].mouseButton != button) continue;
        if (!down) {
            // Releases ignore the lock: a finger put down while locked must still lift after
            // unlocking.
            Release(input, i);
        } else if (input.CursorLockState() == CursorLockMode::Locked) {
            // An unlocked mouse is a finger of its own: it presses what it points at.
            Press(input, i);
        }
    }
}

void ControlBindings::Press(InputSystem& input, int bindingIndex) {
    // A second down without an up must not begin the finger again.
    if (m_Held.count(bindingIndex)) return;
    for (const std::string& name : m_Table[static_cast<size_t>(bindingIndex)].controls) {
        // The centre as laid out now, not as last drawn (FindPressTarget refreshes it).
        RectTransform* rect = input.FindPressTarget(name);
        if (!rect) continue;
        // Binding 3 always gets finger 2003, so bindings held together never share a finger.
        const Held held{FirstFingerId + bindingIndex, rect->ScreenCenter()};
        input.InjectTouch(held.finger, TouchPhase::Began, held.position);
        m_Held.emplace(bindingIndex, held);
        return;
    }
}

void ControlBindings::Release(InputSystem& input, int bindingIndex) {
    auto it = m_Held.find(bindingIndex);
    if (it == m_Held.end()) return;
    const Held held = it->second;
    // This erase is also what ends the loop in ReleaseAll.
    m_Held.erase(it);
    input.InjectTouch(held.finger, TouchPhase::Ended, held.position);
}

void ControlBindings::ReleaseAll(InputSystem& input) {
    while (!m_Held.empty()) Release(input, m_Held.begin()->first);
}

}  // namespace engine
