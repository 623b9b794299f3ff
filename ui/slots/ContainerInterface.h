// A generated row or grid of slot views: the slot template (a recipe that
// builds one view with a T on its root) is built once per slot under the
// slots parent, and every view's messages are relayed as the container's
// own. Generating again destroys the previous views at once.
#pragma once

#include <vector>

#include "core/events/Message.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "ui/HudBehaviour.h"
#include "ui/slots/Slot.h"

namespace Kestrel::UserInterface {

// Logged for a missing or invalid recipe, and again for each built object that has no T on its
// root.
inline constexpr const char* NoSlotTemplateError = "Container view '{}' has no slot template; no slots made";
inline constexpr const char* NoSlotsParentWarning = "Container view '{}' has no slots parent; its own object is used";

// T has to derive from Slot: the relays get a Slot& from the view and cast it down to T& without a
// runtime check. That holds because the relays are only added to the views in m_Slots, which are
// all found as T. The views are kept through handles, and each use tests Get() for null first.
template <typename T>
class ContainerInterface : public HudBehaviour {
public:
    // The argument order follows the slot's own messages: the pointer messages pass the view
    // first, the drag messages pass the event data first. Listeners have to match it.
    Message<T&> SlotInterfaceRefresh;
    Message<T&, engine::PointerEventData&> SlotPointerDown;
    Message<T&, engine::PointerEventData&> SlotPointerUp;
    Message<engine::PointerEventData&, T&> SlotBeginDrag;
    Message<engine::PointerEventData&, T&> SlotDrag;
    Message<engine::PointerEventData&, T&> SlotEndDrag;

    struct ContainerSettings {
        engine::TemplateRef SlotTemplate;
        engine::Handle<engine::RectTransform> SlotsParent;
        int DefaultSlotCount = 1;
    };

    // Can be shorter than the count asked for, since an object without a T is left out and later
    // views move up one index. Generating again refills the same vector, so a reference to it
    // stays good but the handles in it are replaced.
    const std::vector<engine::Handle<T>>& Slots() const { return m_Slots; }
    T* SelectedSlot() const { return m_SelectedSlot.Get(); }

    virtual bool GenerateDefaultSlots() { return GenerateSlots(m_ContainerSettings.DefaultSlotCount); }

    // Answers false only when there is no usable recipe, and that test comes before anything is
    // torn down, so the old views, their relays and the selection survive a failed call. True
    // means the row was rebuilt, not that it holds count views. A count of 0 or less clears the
    // row and still answers true.
    virtual bool GenerateSlots(int count) {
        const engine::Template* recipe = m_ContainerSettings.SlotTemplate.get();
        if (recipe == nullptr || !recipe->IsValid()) {
            engine::Log::Error(NoSlotTemplateError, GetGameObject().Name());
            return false;
        }
        // Without a slots parent the views are built directly under this object, after a warning.
        engine::Transform* parent = &GetTransform();
        if (engine::RectTransform* slotsParent = m_ContainerSettings.SlotsParent.Get()) {
            parent = &slotsParent->GetTransform();
        } else {
            engine::Log::Warning(NoSlotsParentWarning, GetGameObject().Name());
        }
        // Has to run before the vector is cleared, because it finds the views to release by
        // walking m_Slots.
        StopListeningToSlots();
        for (const auto& old : m_Slots) {
            if (T* view = old.Get()) Discard(view->GetGameObject());
        }
        m_Slots.clear();
        // The old selection is dropped without a Deselect call, as its view has just been
        // discarded. After a rebuild nothing is selected.
        m_SelectedSlot.Reset();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine::Instantiate(*recipe, {}, engine::Quaternion::Identity(), parent);
            T* view = object.GetComponent<T>();
            // The loop goes on after a bad object. With count 4 and a recipe that has no T on its
            // root, this logs four errors, discards four objects and leaves m_Slots empty.
            if (view == nullptr) {
                engine::Log::Error(NoSlotTemplateError, GetGameObject().Name());
                Discard(object);
                continue;
            }
            m_Slots.emplace_back(view);
        }
        // Relays are added once the whole row exists, so a message a view sends while it is being
        // built is not passed on.
        ListenToSlots();
        return true;
    }

    // Nothing past the last view or for the selected one.
    void SelectSlot(int index) {
        // With 4 views the valid indices are 0 to 3; -1 and 4 are ignored and the current
        // selection stays.
        if (index < 0 || index >= static_cast<int>(m_Slots.size())) return;
        T* view = m_Slots[static_cast<size_t>(index)].Get();
        if (view == nullptr || view == m_SelectedSlot.Get()) return;
        // The old view is deselected while SelectedSlot() still answers it, and the new one is
        // selected after the handle has moved. Code run from Select() therefore already sees the
        // new view as the selected one.
        if (T* selected = m_SelectedSlot.Get()) selected->Deselect();
        m_SelectedSlot = engine::Handle<T>(view);
        view->Select();
    }
    // Looks the view up by address and goes through the index version, so a view that belongs to
    // another container changes nothing.
    void SelectSlot(T& view) {
        if (&view == m_SelectedSlot.Get()) return;
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i].Get() == &view) {
                SelectSlot(static_cast<int>(i));
                return;
            }
        }
    }
    // Calls Deselect on each living view, not just the selected one, and clears the handle last.
    // Until the loop ends SelectedSlot() still answers the old view.
    void DeselectAll() {
        for (const auto& slot : m_Slots) {
            if (T* view = slot.Get()) view->Deselect();
        }
        m_SelectedSlot.Reset();
    }

    // Changes made through this reference take effect at the next generation; views already built
    // are not touched.
    ContainerSettings& GetContainerSettings() { return m_ContainerSettings; }

protected:
    ContainerInterface() = default;
    explicit ContainerInterface(ContainerSettings settings) : m_ContainerSettings(std::move(settings)) {}

private:
    void OnSlotRefresh(Slot& slot) { SlotInterfaceRefresh.Send(static_cast<T&>(slot)); }
    void OnSlotPointerDown(Slot& slot, engine::PointerEventData& data) {
        SlotPointerDown.Send(static_cast<T&>(slot), data);
    }
    void OnSlotPointerUp(Slot& slot, engine::PointerEventData& data) { SlotPointerUp.Send(static_cast<T&>(slot), data); }
    void OnSlotBeginDrag(engine::PointerEventData& data, Slot& slot) {
        SlotBeginDrag.Send(data, static_cast<T&>(slot));
    }
    void OnSlotDrag(engine::PointerEventData& data, Slot& slot) { SlotDrag.Send(data, static_cast<T&>(slot)); }
    void OnSlotEndDrag(engine::PointerEventData& data, Slot& slot) { SlotEndDrag.Send(data, static_cast<T&>(slot)); }

    // Destruction waits for the frame's end; switched off now, the old view is gone at once for everyone.
    static void Discard(engine::GameObject& object) {
        object.SetActive(false);
        engine::Destroy(object);
    }

    // Runs only on a freshly built row, so each view gets one set of relays. The callbacks hold
    // this container and one of its methods.
    void ListenToSlots() {
        for (const auto& handle : m_Slots) {
            T* view = handle.Get();
            if (view == nullptr) continue;
            view->Refresh.AddListener(Callback<Slot&>::Bind(this, &ContainerInterface::OnSlotRefresh));
            view->PointerDown.AddListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &ContainerInterface::OnSlotPointerDown));
            view->PointerUp.AddListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &ContainerInterface::OnSlotPointerUp));
            view->BeginDrag.AddListener(
                Callback<engine::PointerEventData&, Slot&>::Bind(this, &ContainerInterface::OnSlotBeginDrag));
            view->Drag.AddListener(Callback<engine::PointerEventData&, Slot&>::Bind(this, &ContainerInterface::OnSlotDrag));
            view->EndDrag.AddListener(
                Callback<engine::PointerEventData&, Slot&>::Bind(this, &ContainerInterface::OnSlotEndDrag));
        }
    }
    // The old views are destroyed right after, so their drag relays go with them.
    void StopListeningToSlots() {
        for (const auto& handle : m_Slots) {
            T* view = handle.Get();
            if (view == nullptr) continue;
            view->Refresh.RemoveListener(Callback<Slot&>::Bind(this, &ContainerInterface::OnSlotRefresh));
            view->PointerDown.RemoveListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &ContainerInterface::OnSlotPointerDown));
            view->PointerUp.RemoveListener(
                Callback<Slot&, engine::PointerEventData&>::Bind(this, &ContainerInterface::OnSlotPointerUp));
        }
    }

    ContainerSettings m_ContainerSettings;
    std::vector<engine::Handle<T>> m_Slots;
    engine::Handle<T> m_SelectedSlot;
};

}  // namespace Kestrel::UserInterface
