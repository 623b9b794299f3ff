// A named, flagged, fixed row of slots with acceptance rules (categories,
// required properties) and the stacking rules for adding and removing units.
// Every slot change is re-sent as the container's Changed; a listener that
// throws is caught there, so the slot operation that caused it completes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Message.h"
#include "items/inventory/ItemContainerFlags.h"
#include "items/inventory/ItemSlot.h"

namespace Kestrel {

class ItemData;
class ItemPropertyList;
class SaveableItem;

class ItemContainer {
public:
    // Empty lists accept every category and require no property.
    ItemContainer(std::string name, int size, ItemContainerFlags flags, std::vector<std::string> validCategories = {},
                  std::vector<std::string> requiredProperties = {});
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    // Set by item selection and the item wheel; bounded to the slots where it is used.
    int SelectedSlot = 0;
    Message<ItemSlot&> Changed;

    const std::string& Name() const { return m_Name; }
    ItemContainerFlags Flags() const { return m_Flags; }
    bool Matches(ItemContainerFlags mask) const { return MatchesFlags(m_Flags, mask); }
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    // None when out of range.
    ItemSlot* Slot(int index) const;
    const std::vector<std::unique_ptr<ItemSlot>>& Slots() const { return m_Slots; }
    auto begin() const { return m_Slots.begin(); }
    auto end() const { return m_Slots.end(); }

    bool AcceptsItemData(const ItemData& data) const;
    bool AcceptsItem(const SaveableItem& item) const;

    // A single item goes in as it is (the selected slot first, then the first
    // empty one). A stack goes in as units: into a stack of the same item or
    // into new instances with copies of its values; the given instance keeps
    // its count even when only part of it fitted. `unitsTaken`, when given,
    // receives the units taken (the whole count when the instance went in).
    bool TryAddItem(const std::shared_ptr<SaveableItem>& item, int* unitsTaken = nullptr);
    // Units added. The container holds at most one stack size of an item this way.
    int AddItemData(const ItemData* data, int count, const ItemPropertyList* properties);
    int AddToSlot(ItemSlot& slot, const ItemData& data, int count, const ItemPropertyList* properties);
    // 0 when the name is unknown or not accepted.
    int AddItemByName(std::string_view name, int count, const ItemPropertyList* properties = nullptr);

    // Empties the first slot holding that very instance.
    bool RemoveItem(const SaveableItem* item);
    // Units removed, from the slots in order, up to `count`.
    int RemoveItemsByName(std::string_view name, int count);
    int CountItem(std::string_view name) const;
    // A container without slots is full.
    bool IsFull() const;
    // -1 when no slot holds that very instance.
    int IndexOfItem(const SaveableItem* item) const;

private:
    void OnSlotChanged(ItemSlot& slot);
    bool AcceptsCategory(const std::string& category) const;

    std::string m_Name;
    ItemContainerFlags m_Flags;
    std::vector<std::unique_ptr<ItemSlot>> m_Slots;
    std::vector<std::string> m_ValidCategories;
    std::vector<std::string> m_RequiredProperties;
};

}  // namespace Kestrel
