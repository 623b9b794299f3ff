/*
 * Tracks the set of pointers holding the button, so Pressed and Released fire once per hold
 * however many fingers overlap.
 */
#include "engine/input/OnScreenButton.h"

namespace engine {

void OnScreenButton::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    const bool first = m_Fingers.empty();
    m_Fingers.insert(data.pointerId);
    if (first) m_Pressed.Invoke();
}

void OnScreenButton::OnPointerUp(PointerEventData& data) {
    // A finger whose press was ignored was never inserted, so its lift must not fire Released.
    if (m_Fingers.erase(data.pointerId) == 0) return;
    if (m_Fingers.empty()) m_Released.Invoke();
}

void OnScreenButton::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) m_Clicked.Invoke();
}

void OnScreenButton::OnDisable() {
    // Whatever the press started (firing) must stop with the button.
    const bool held = IsHeld();
    // Cleared before Released runs, so its handlers already see IsHeld() as false.
    m_Fingers.clear();
    if (held) m_Released.Invoke();
    OnScreenControl::OnDisable();
}

}  // namespace engine
