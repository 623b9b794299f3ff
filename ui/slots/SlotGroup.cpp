/*
 * Keeps one slot of a set selected by listening to the slots' press and release messages. A press
 * is only remembered; the release goes through SelectSlot, which also serves the initial selection
 * and outside callers. Replacing the set first detaches the group from the old slots.
 */
#include "ui/slots/SlotGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/slots/Slot.h"

namespace Kestrel::UserInterface {

void SlotGroup::Start() {
    if (m_Settings.FindChildrenAtStart) SetSlots(GetComponentsInChildren<Slot>());
    if (m_Settings.SelectFirstChildAtStart && !m_Slots.empty()) {
        if (Slot* first = m_Slots.front().Get()) SelectSlot(*first);
    }
}

void SlotGroup::SetSlots(const std::vector<Slot*>& slots) {
    if (m_HasSlots) {
        for (const auto& handle : m_Slots) {
            Slot* slot = handle.Get();
            if (slot == nullptr) continue;
            // Removal needs a callback bound to the same object and method as the one added below.
            slot->PointerDown.RemoveListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &SlotGroup::OnSlotPointerDown));
            slot->PointerUp.RemoveListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &SlotGroup::OnSlotPointerUp));
        }
        if (Slot* selected = m_SelectedSlot.Get()) selected->Deselect();
        m_SelectedSlot.Reset();
    }
    if (slots.empty()) return;
    m_Slots.clear();
    for (Slot* slot : slots) {
        if (slot == nullptr) continue;
        m_Slots.emplace_back(slot);
        slot->PointerDown.AddListener(
            Callback<Slot&, engine::PointerEventData&>::Bind(this, &SlotGroup::OnSlotPointerDown));
        slot->PointerUp.AddListener(Callback<Slot&, engine::PointerEventData&>::Bind(this, &SlotGroup::OnSlotPointerUp));
    }
    m_HasSlots = true;
}

// Deselecting comes before selecting, so choosing the current slot again leaves it selected.
// SlotSelected goes out last, when SelectedSlot already answers the new slot, and is sent for a
// repeated choice too.
void SlotGroup::SelectSlot(Slot& slot) {
    if (Slot* selected = m_SelectedSlot.Get()) selected->Deselect();
    slot.Select();
    m_SelectedSlot = engine::Handle<Slot>(&slot);
    if (engine::RectTransform* frame = m_Settings.SelectionFrame.Get()) {
        if (!frame->GetGameObject().ActiveSelf()) frame->GetGameObject().SetActive(true);
        frame->GetTransform().SetParent(&slot.GetTransform());
        // Zeroed after the change of parent, because the anchored position is relative to the
        // parent.
        frame->SetAnchoredPosition({0.0f, 0.0f});
    }
    SlotSelected.Send(slot);
}

void SlotGroup::OnSlotPointerDown(Slot& slot, engine::PointerEventData& /*data*/) {
    m_PressedSlot = engine::Handle<Slot>(&slot);
}

void SlotGroup::OnSlotPointerUp(Slot& slot, engine::PointerEventData& /*data*/) { SelectSlot(slot); }

}  // namespace Kestrel::UserInterface
