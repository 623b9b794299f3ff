#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_Clicked.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    m_Down = true;
    m_Pressed.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // Released pairs with a press, even when the button was disabled meanwhile.
    if (!m_Down) return;
    m_Down = false;
    m_Released.Invoke();
}

}  // namespace engine
