// One place for one item. While it holds an item it listens to the item's
// stack and property changes and re-sends each as its own Changed.
#pragma once

#include <memory>

#include "core/events/Message.h"
#include "items/model/ItemProperty.h"

namespace Kestrel {

class SaveableItem;

class ItemSlot {
public:
    ItemSlot() = default;
    ~ItemSlot();
    ItemSlot(const ItemSlot&) = delete;
    ItemSlot& operator=(const ItemSlot&) = delete;

    // Sent whenever the content, its stack or one of its property values changes.
    Message<ItemSlot&> Changed;

    const std::shared_ptr<SaveableItem>& Item() const { return m_Item; }
    bool HasItem() const { return m_Item != nullptr; }

    // Sends Changed, also when the same item is set again.
    void SetItem(std::shared_ptr<SaveableItem> item);
    // Units added: none to an empty slot or an item that does not stack;
    // the count stops at the stack size.
    int AddToStack(int count);
    // Units removed; taking the whole stack (or more) empties the slot.
    int RemoveFromStack(int count);

private:
    void OnItemStackChanged();
    void OnItemPropertyChanged(ItemProperty::Value& value);
    void Listen(bool listen);

    std::shared_ptr<SaveableItem> m_Item;
};

}  // namespace Kestrel
