/*
 * Shows one item slot as an icon and a stack count. Binding registers a listener on the slot's
 * change message and draws at once; after that each change of the slot leads back to the same
 * redraw, which ends by sending the view's own refresh message. Unbinding ends the listening but
 * keeps the slot pointer, so the item queries still answer. A separate method builds the image
 * that stands for an item while it is dragged.
 */
#include "ui/slots/ItemSlotInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"
#include "ui/slots/ItemContainerInterface.h"

namespace Kestrel::UserInterface {
namespace {

std::shared_ptr<const engine::Sprite> IconOf(const SaveableItem& item) {
    const ItemData* data = item.GetItemData();
    return data == nullptr ? nullptr : data->Icon();
}

}  // namespace

void ItemSlotInterface::Awake() {
    Slot::Awake();
    m_Parent = engine::Handle<ItemContainerInterface>(GetComponentInParent<ItemContainerInterface>(true));
    StateChanged.AddListener(Callback<SlotState>::Bind(this, &ItemSlotInterface::OnStateChanged));
}

void ItemSlotInterface::OnDestroy() {
    Slot::OnDestroy();
    // Takes the listener off the slot, which would otherwise keep a callback to a destroyed view.
    Unbind();
}

void ItemSlotInterface::OnStateChanged(SlotState state) {
    if (engine::Text* stack = m_Settings.Stack.Get()) {
        // Every state other than Normal gets the highlight colour.
        stack->SetColor(state == SlotState::Normal ? m_Settings.NormalStackColor : m_Settings.HighlightStackColor);
    }
}

void ItemSlotInterface::BindItemSlot(ItemSlot& slot, std::shared_ptr<const ItemContainer> owner) {
    const Callback<ItemSlot&> listener = Callback<ItemSlot&>::Bind(this, &ItemSlotInterface::OnSlotChanged);
    // A view moved to another slot stops listening to the first.
    if (m_ItemSlot != nullptr && m_ItemSlot != &slot && m_Listening) m_ItemSlot->Changed.RemoveListener(listener);
    m_ItemSlot = &slot;
    // The previous owner is replaced only after the listener has been taken off the previous slot
    // above.
    m_Owner = std::move(owner);
    // Removing before adding keeps a single listener when the same slot is bound twice; otherwise
    // one change would redraw the view twice.
    slot.Changed.RemoveListener(listener);
    slot.Changed.AddListener(listener);
    m_Listening = true;
    RefreshView();
}

void ItemSlotInterface::Unbind() {
    // The flag makes a second call do nothing, as when a view is unbound by its container and
    // later destroyed.
    if (m_ItemSlot == nullptr || !m_Listening) return;
    m_ItemSlot->Changed.RemoveListener(Callback<ItemSlot&>::Bind(this, &ItemSlotInterface::OnSlotChanged));
    m_Listening = false;
}

void ItemSlotInterface::OnSlotChanged(ItemSlot& /*slot*/) { RefreshView(); }

// An empty slot switches off both icon and count. A stack of 1 shows the icon alone, a stack of 5
// shows the prefix followed by 5.
void ItemSlotInterface::RefreshView() {
    const std::shared_ptr<SaveableItem> item = Item();
    if (engine::Image* icon = m_Settings.Icon.Get()) {
        icon->SetEnabled(item != nullptr);
        if (item != nullptr) icon->SetSprite(IconOf(*item));
    }
    if (engine::Text* stack = m_Settings.Stack.Get()) {
        const bool show = item != nullptr && item->CurrentInStack() > 1;
        stack->SetEnabled(show);
        if (show) stack->SetText(StackPrefix + std::to_string(item->CurrentInStack()));
    }
    // Sent last, and for an empty slot too, so listeners find the icon and count already up to
    // date.
    Refresh.Send(*this);
}

bool ItemSlotInterface::HasItem() const { return m_ItemSlot != nullptr && m_ItemSlot->HasItem(); }

std::shared_ptr<SaveableItem> ItemSlotInterface::Item() const {
    return m_ItemSlot == nullptr ? nullptr : m_ItemSlot->Item();
}

// Logs an error when no slot was ever bound, so use HasItem() or Item() where that is an expected
// case.
ItemSlot* ItemSlotInterface::GetItemSlot() const {
    if (m_ItemSlot == nullptr) engine::Log::Error(NoSlotError, GetGameObject().Name());
    return m_ItemSlot;
}

// Builds a new object on each call, with no parent given, and returns its transform. The size
// comes from this view, the icon and count from the item passed in, which need not be the one in
// the slot.
engine::RectTransform* ItemSlotInterface::CreateDragImage(const SaveableItem& item, float alpha) const {
    engine::GameObject& ghost = engine::GameObject::Create(GetGameObject().Name() + " (Drag)");
    auto& rect = ghost.AddComponent<engine::RectTransform>();
    if (const engine::RectTransform* own = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect.SetSizeDelta(own->Size());
    }
    auto& icon = ghost.AddComponent<engine::Image>(IconOf(item));
    icon.SetRaycastTarget(false);
    if (m_Settings.Stack && item.CurrentInStack() > 1) {
        engine::GameObject& count = engine::GameObject::Create("Stack", &ghost.GetTransform());
        count.AddComponent<engine::RectTransform>().Stretch();
        auto& text = count.AddComponent<engine::Text>(StackPrefix + std::to_string(item.CurrentInStack()),
                                                      m_Settings.Stack->FontSize());
        text.SetAlignment(engine::TextAnchor::LowerRight);
        text.SetRaycastTarget(false);
    }
    auto& group = ghost.AddComponent<engine::CanvasGroup>();
    // The group's alpha fades icon and count together, and with raycasts off the image does not
    // hide the slot under the pointer from a drop.
    group.SetAlpha(alpha);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    return &rect;
}

}  // namespace Kestrel::UserInterface
