// An item as the game holds it: the name of its definition, how many units
// this stack holds and the item's own property values, copied from the
// definition when the item is made. Slots, pickups and the equipment share
// one instance (std::shared_ptr) as it moves between them.
//
// A change of any of the item's property values is re-sent as the item's
// PropertyChanged; every write of the count sends StackChanged.
#pragma once

#include <memory>
#include <string>

#include "core/events/Message.h"
#include "items/model/ItemPropertyList.h"

namespace Kestrel {

class ItemData;

class SaveableItem {
public:
    // The count is bounded to 1..the definition's stack size. The values are
    // clones of `customProperties` when given, else of the definition's.
    SaveableItem(const ItemData& data, int currentInStack, const ItemPropertyList* customProperties = nullptr);
    ~SaveableItem();
    SaveableItem(const SaveableItem&) = delete;
    SaveableItem& operator=(const SaveableItem&) = delete;

    // The stored state as a serialiser read it, then the restore hook.
    static std::shared_ptr<SaveableItem> Restore(std::string name, int currentInStack, ItemPropertyList properties);

    Message<ItemProperty::Value&> PropertyChanged;
    Message<> StackChanged;

    const std::string& Name() const { return m_Name; }
    int CurrentInStack() const { return m_CurrentInStack; }
    // Writes `count` as it is (no bounds) and sends StackChanged.
    void SetCurrentInStack(int count);
    const ItemPropertyList& Properties() const { return m_Properties; }

    // A fresh lookup in the default database on every call; none when the
    // database or the name is unknown.
    const ItemData* GetItemData() const;
    bool HasProperty(std::string_view name) const;
    // The first value of that name, or none.
    std::shared_ptr<ItemProperty::Value> GetProperty(std::string_view name) const;

    static ItemPropertyList CloneProperties(const ItemPropertyList& list);
    static bool Exists(const SaveableItem* item) { return item != nullptr; }
    static bool Exists(const std::shared_ptr<SaveableItem>& item) { return item != nullptr; }

    // After a serialiser filled the name, count and values: every value gets
    // a new Changed message that forwards to PropertyChanged. An unknown name
    // (or a missing database) is logged, and the values are wired all the same.
    void OnDeserialization();

private:
    SaveableItem() = default;

    void ListenToProperties();
    void StopListeningToProperties();
    Callback<ItemProperty::Value&> Forwarder();

    std::string m_Name;
    int m_CurrentInStack = 1;
    ItemPropertyList m_Properties;
};

}  // namespace Kestrel
