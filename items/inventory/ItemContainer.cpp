/*
 * Holds a row of slots sized once in the constructor and decides what may enter them. Units come
 * in through AddItemData, which checks acceptance and the limit and then lets AddToSlot fill one
 * slot after another; a single item is set into a slot directly. The methods that change content
 * send no message themselves: each change makes the slot send its Changed, which OnSlotChanged
 * passes on.
 */
#include "items/inventory/ItemContainer.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "items/model/ItemData.h"
#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

ItemContainer::ItemContainer(std::string name, int size, ItemContainerFlags flags,
                             std::vector<std::string> validCategories, std::vector<std::string> requiredProperties)
    : m_Name(std::move(name)),
      m_Flags(flags),
      m_ValidCategories(std::move(validCategories)),
      m_RequiredProperties(std::move(requiredProperties)) {
    // Each slot calls back to this very object, so the container must stay at its address while
    // its slots live. A size of zero or less gives a container without slots.
    for (int i = 0; i < size; ++i) {
        auto& slot = m_Slots.emplace_back(std::make_unique<ItemSlot>());
        slot->Changed.AddListener(Callback<ItemSlot&>::Bind(this, &ItemContainer::OnSlotChanged));
    }
}

ItemSlot* ItemContainer::Slot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return m_Slots[static_cast<std::size_t>(index)].get();
}

void ItemContainer::OnSlotChanged(ItemSlot& slot) {
    try {
        Changed.Send(slot);
    } catch (const std::exception& error) {
        engine::Log::Error("A listener of container '{}' failed: {}", m_Name, error.what());
    } catch (...) {
        engine::Log::Error("A listener of container '{}' failed", m_Name);
    }
}

bool ItemContainer::AcceptsCategory(const std::string& category) const {
    if (m_ValidCategories.empty()) return true;
    return std::find(m_ValidCategories.begin(), m_ValidCategories.end(), category) != m_ValidCategories.end();
}

// Judges the definition, for units that have no instance yet; AcceptsItem asks the instance for
// its own properties instead. All required properties must be present, but one matching category
// is enough.
bool ItemContainer::AcceptsItemData(const ItemData& data) const {
    if (!AcceptsCategory(data.Category())) return false;
    for (const std::string& required : m_RequiredProperties) {
        const auto& values = data.Properties();
        const bool present = std::any_of(values.begin(), values.end(),
                                         [&](const auto& value) { return value && value->Name() == required; });
        if (!present) return false;
    }
    return true;
}

bool ItemContainer::AcceptsItem(const SaveableItem& item) const {
    const ItemData* data = item.GetItemData();
    // An item without data has no category to compare, so it passes this test only when the
    // container accepts every category.
    if (!m_ValidCategories.empty() && (data == nullptr || !AcceptsCategory(data->Category()))) return false;
    for (const std::string& required : m_RequiredProperties) {
        if (!item.HasProperty(required)) return false;
    }
    return true;
}

bool ItemContainer::TryAddItem(const std::shared_ptr<SaveableItem>& item, int* unitsTaken) {
    if (unitsTaken != nullptr) *unitsTaken = 0;
    if (!item || !AcceptsItem(*item)) return false;

    if (item->CurrentInStack() > 1) {
        // The item data may be null here; AddItemData then returns 0 and the stack is refused.
        const int added = AddItemData(item->GetItemData(), item->CurrentInStack(), &item->Properties());
        if (unitsTaken != nullptr) *unitsTaken = added;
        return added > 0;
    }

    ItemSlot* target = nullptr;
    if (!m_Slots.empty()) {
        // SelectedSlot is set from outside and may lie beyond the row: with 10 slots, 12 becomes 9
        // and -1 becomes 0. The check for an empty row comes first because the clamp needs an
        // upper bound that is not below 0.
        ItemSlot* selected = Slot(std::clamp(SelectedSlot, 0, SlotCount() - 1));
        if (!selected->HasItem()) target = selected;
    }
    for (std::size_t i = 0; target == nullptr && i < m_Slots.size(); ++i) {
        if (!m_Slots[i]->HasItem()) target = m_Slots[i].get();
    }
    if (target == nullptr) return false;
    if (unitsTaken != nullptr) *unitsTaken = item->CurrentInStack();
    target->SetItem(item);
    return true;
}

int ItemContainer::AddItemData(const ItemData* data, int count, const ItemPropertyList* properties) {
    if (data == nullptr || !AcceptsItemData(*data)) return 0;
    // The limit counts units in all slots together, not per slot, so free slots do not help once a
    // full stack size is held.
    const int have = CountItem(data->Name());
    if (have >= data->StackSize()) return 0;
    // With a stack size of 30, 25 units held and 10 offered, min(30 - 25, 10) lets 5 in.
    const int wanted = std::min(data->StackSize() - have, count);
    int total = 0;
    for (const auto& slot : m_Slots) {
        if (total >= wanted) break;
        total += AddToSlot(*slot, *data, wanted - total, properties);
    }
    return total;
}

// Checks neither acceptance nor the container's limit; AddItemData does both before it calls this.
// A slot holding a different item takes nothing.
int ItemContainer::AddToSlot(ItemSlot& slot, const ItemData& data, int count, const ItemPropertyList* properties) {
    if (count < 1) return 0;
    if (slot.HasItem()) {
        if (slot.Item()->Name() != data.Name()) return 0;
        return slot.AddToStack(count);
    }
    slot.SetItem(std::make_shared<SaveableItem>(data, 1, properties));
    // The new instance starts with one unit and the slot adds the rest, so a count of 5 becomes 1
    // + 4. For an item with stack size 1 AddToStack returns 0, and the slot takes just that one
    // unit.
    return 1 + slot.AddToStack(count - 1);
}

int ItemContainer::AddItemByName(std::string_view name, int count, const ItemPropertyList* properties) {
    // This reference keeps the database alive while `data`, which comes from it, is in use.
    const std::shared_ptr<const ItemDatabase> database = ItemDatabase::GetDefault();
    const ItemData* data = database ? database->GetItem(name) : nullptr;
    if (data == nullptr || !AcceptsItemData(*data)) return 0;
    return AddItemData(data, count, properties);
}

bool ItemContainer::RemoveItem(const SaveableItem* item) {
    const int index = IndexOfItem(item);
    if (index < 0) return false;
    m_Slots[static_cast<std::size_t>(index)]->SetItem(nullptr);
    return true;
}

int ItemContainer::RemoveItemsByName(std::string_view name, int count) {
    int removed = 0;
    for (const auto& slot : m_Slots) {
        if (removed >= count) break;
        // Removing 8 units from two stacks of 5 empties the first slot, then asks the second for 3
        // and leaves 2 there.
        if (slot->HasItem() && slot->Item()->Name() == name) removed += slot->RemoveFromStack(count - removed);
    }
    return removed;
}

int ItemContainer::CountItem(std::string_view name) const {
    int count = 0;
    for (const auto& slot : m_Slots) {
        if (slot->HasItem() && slot->Item()->Name() == name) count += slot->Item()->CurrentInStack();
    }
    return count;
}

bool ItemContainer::IsFull() const {
    return std::all_of(m_Slots.begin(), m_Slots.end(), [](const auto& slot) { return slot->HasItem(); });
}

int ItemContainer::IndexOfItem(const SaveableItem* item) const {
    // Empty slots hold null, so without this check a null item would match the first empty slot
    // and RemoveItem would report success.
    if (item == nullptr) return -1;
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i]->Item().get() == item) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Kestrel
