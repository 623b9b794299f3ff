/*
 * Holds at most one item and reports changes to it as the slot's Changed. SetItem moves the slot's
 * listeners from the old item to the new one, so the item's own stack and property messages also
 * end up in Changed. The item is shared, so stack changes made here are seen by its other holders.
 */
#include "items/inventory/ItemSlot.h"

#include <algorithm>

#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

ItemSlot::~ItemSlot() {
    // The item may live on (dropped, held); it must not call a slot that is gone.
    Listen(false);
}

void ItemSlot::SetItem(std::shared_ptr<SaveableItem> item) {
    // Listen works on the current m_Item, so the old item must be let go before the assignment and
    // the new one connected after it. Changed goes last, so listeners find the new content in
    // place.
    Listen(false);
    m_Item = std::move(item);
    Listen(true);
    Changed.Send(*this);
}

int ItemSlot::AddToStack(int count) {
    if (!m_Item) return 0;
    const ItemData* data = m_Item->GetItemData();
    if (data == nullptr || data->StackSize() < 2) return 0;
    const int before = m_Item->CurrentInStack();
    // Takes only what fits: 25 units plus 10 with a stack size of 30 gives 30, and 5 is returned.
    const int after = std::min(before + count, data->StackSize());
    m_Item->SetCurrentInStack(after);
    return after - before;
}

int ItemSlot::RemoveFromStack(int count) {
    if (!m_Item) return 0;
    const int before = m_Item->CurrentInStack();
    // Taking everything empties the slot instead of leaving an item with no units. From a stack of
    // 5, a request for 5 or for 9 returns 5.
    if (count >= before) {
        SetItem(nullptr);
        return before;
    }
    const int after = std::max(before - count, 0);
    m_Item->SetCurrentInStack(after);
    Changed.Send(*this);
    return before - after;
}

void ItemSlot::OnItemStackChanged() { Changed.Send(*this); }

void ItemSlot::OnItemPropertyChanged(ItemProperty::Value&) { Changed.Send(*this); }

void ItemSlot::Listen(bool listen) {
    // An empty slot has nothing to connect to or let go, as before the first SetItem or after the
    // slot was cleared.
    if (!m_Item) return;
    const auto onStack = Callback<>::Bind(this, &ItemSlot::OnItemStackChanged);
    const auto onProperty = Callback<ItemProperty::Value&>::Bind(this, &ItemSlot::OnItemPropertyChanged);
    if (listen) {
        m_Item->StackChanged.AddListener(onStack);
        m_Item->PropertyChanged.AddListener(onProperty);
    } else {
        m_Item->StackChanged.RemoveListener(onStack);
        m_Item->PropertyChanged.RemoveListener(onProperty);
    }
}

}  // namespace Kestrel
