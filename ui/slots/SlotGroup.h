// A single-selection group over a set of slot views: the slot released last
// is selected, and a selection frame (when set) moves onto it.
#pragma once

#include <vector>

#include "core/events/Message.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace Kestrel::UserInterface {

class Slot;

class SlotGroup final : public engine::Behaviour {
public:
    struct Settings {
        bool FindChildrenAtStart = true;
        bool SelectFirstChildAtStart = true;
        engine::Handle<engine::RectTransform> SelectionFrame;
    };

    SlotGroup() = default;
    explicit SlotGroup(Settings settings) : m_Settings(std::move(settings)) {}

    Message<Slot&> SlotSelected;

    void SetSlots(const std::vector<Slot*>& slots);
    void SelectSlot(Slot& slot);
    Slot* SelectedSlot() const { return m_SelectedSlot.Get(); }
    Slot* PressedSlot() const { return m_PressedSlot.Get(); }

protected:
    void Start() override;

private:
    void OnSlotPointerDown(Slot& slot, engine::PointerEventData& data);
    void OnSlotPointerUp(Slot& slot, engine::PointerEventData& data);

    Settings m_Settings;
    std::vector<engine::Handle<Slot>> m_Slots;
    bool m_HasSlots = false;
    engine::Handle<Slot> m_SelectedSlot;
    engine::Handle<Slot> m_PressedSlot;
};

}  // namespace Kestrel::UserInterface
