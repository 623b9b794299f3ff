/*
 * Drives a wheel slot's selection frame, which starts hidden and takes its colour from the state
 * set by the wheel.
 */
#include "ui/wheel/UI_WheelSlot.h"

#include "engine/ui/Image.h"

namespace Kestrel::UserInterface {

void UI_WheelSlot::Awake() {
    ItemSlotInterface::Awake();
    if (engine::Image* frame = m_Wheel.SelectionGraphic.Get()) frame->SetEnabled(false);
}

void UI_WheelSlot::SetSelectionState(SelectionState state) {
    engine::Image* frame = m_Wheel.SelectionGraphic.Get();
    if (frame == nullptr) return;
    if (state == SelectionState::Highlighted) {
        frame->SetEnabled(true);
        frame->SetColor(m_Wheel.SelectionGraphicHighlightedColor);
        return;
    }
    // Reads the selection at this moment, so Select or Deselect must come before the call.
    frame->SetEnabled(IsSelected());
    frame->SetColor(m_Wheel.SelectionGraphicColor);
}

}  // namespace Kestrel::UserInterface
