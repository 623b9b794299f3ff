/*
 * Turns one finger's drags into axis input. The first press while interactable claims the area,
 * drags from that pointer id feed both axes, and its lift or a disable frees the area for another
 * finger.
 */
#include "engine/input/LookArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

void LookArea::SetAxes(std::string horizontal, std::string vertical) {
    m_AxisX = std::move(horizontal);
    m_AxisY = std::move(vertical);
}

void LookArea::OnPointerDown(PointerEventData& data) {
    if (!m_Finger && IsInteractable()) m_Finger = data.pointerId;
}

void LookArea::OnPointerUp(PointerEventData& data) {
    // An empty m_Finger equals no id, so stray lifts change nothing.
    if (m_Finger == data.pointerId) m_Finger.reset();
}

void LookArea::OnInitializeDrag(PointerEventData& data) { data.useDragThreshold = false; }

void LookArea::OnDrag(PointerEventData& data) {
    if (m_Finger != data.pointerId) return;
    InputSystem& input = GetGameObject().GetRuntime().Module<InputSystem>();
    // At sensitivity 0.1, a 20 pixel drag feeds 2 units.
    input.FeedAxis(m_AxisX, data.delta.x * m_Sensitivity);
    input.FeedAxis(m_AxisY, data.delta.y * m_Sensitivity);
}

void LookArea::OnDisable() {
    m_Finger.reset();
    OnScreenControl::OnDisable();
}

}  // namespace engine
