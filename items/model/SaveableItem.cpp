/*
 * Builds an item either from a definition, with cloned values, or from stored state, whose values
 * it takes over. Both routes end by adding a listener to each non-null value that passes its
 * changes on as the item's own. The listener is keyed by the item's address, so the destructor can
 * take it off values that others still hold.
 */
#include "items/model/SaveableItem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "items/model/ItemData.h"
#include "items/model/ItemDatabase.h"

namespace Kestrel {
namespace {

constexpr const char* MissingDatabaseError = "No item database was found in the resources";
constexpr const char* UnknownItemError = "The item database has no item named '{}'";

}  // namespace

SaveableItem::SaveableItem(const ItemData& data, int currentInStack, const ItemPropertyList* customProperties)
    : m_Name(data.Name()) {
    // The lower bound is applied last, so the count is at least 1 whatever the stack size: 50 of a
    // stack of 30 becomes 30, and 0 becomes 1.
    m_CurrentInStack = std::max(1, std::min(currentInStack, data.StackSize()));
    StackChanged.Send();
    // Cloning keeps this item's changes out of the definition, whose values are shared objects.
    // Listening comes after, since it walks the list stored here.
    m_Properties = CloneProperties(customProperties != nullptr ? *customProperties : data.Properties());
    ListenToProperties();
}

SaveableItem::~SaveableItem() {
    // A value may outlive its item (the equipment keeps the magazine value);
    // it must not forward to an item that is gone.
    StopListeningToProperties();
}

std::shared_ptr<SaveableItem> SaveableItem::Restore(std::string name, int currentInStack, ItemPropertyList properties) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<SaveableItem> item(new SaveableItem());
    item->m_Name = std::move(name);
    item->m_CurrentInStack = currentInStack;
    item->m_Properties = std::move(properties);
    // Must follow the assignments: the hook looks up the name and wires the values stored above.
    item->OnDeserialization();
    return item;
}

void SaveableItem::SetCurrentInStack(int count) {
    m_CurrentInStack = count;
    StackChanged.Send();
}

const ItemData* SaveableItem::GetItemData() const {
    const std::shared_ptr<const ItemDatabase> database = ItemDatabase::GetDefault();
    // The local reference ends here; the pointer stays good because the runtime's cache also holds
    // the database.
    return database ? database->GetItem(m_Name) : nullptr;
}

bool SaveableItem::HasProperty(std::string_view name) const { return GetProperty(name) != nullptr; }

std::shared_ptr<ItemProperty::Value> SaveableItem::GetProperty(std::string_view name) const {
    for (const auto& value : m_Properties) {
        if (value && value->Name() == name) return value;
    }
    return nullptr;
}

ItemPropertyList SaveableItem::CloneProperties(const ItemPropertyList& list) {
    ItemPropertyList clones;
    for (const auto& value : list) {
        if (value) clones.Add(value->Clone());
    }
    return clones;
}

void SaveableItem::OnDeserialization() {
    const std::shared_ptr<const ItemDatabase> database = ItemDatabase::GetDefault();
    if (!database) {
        engine::Log::Error(MissingDatabaseError);
    } else if (database->GetItem(m_Name) == nullptr) {
        engine::Log::Error(UnknownItemError, m_Name);
    }
    // Wired even when the lookup failed: the values still belong to this
    // item, and a slot holding it must hear their changes.
    for (const auto& value : m_Properties) {
        // Has to come before ListenToProperties, whose new listeners it would otherwise drop.
        if (value) value->RenewChanged();
    }
    ListenToProperties();
}

Callback<ItemProperty::Value&> SaveableItem::Forwarder() {
    // Each call makes a new callback, so removal relies on the key matching, not on the lambda.
    return Callback<ItemProperty::Value&>::Keyed(this,
                                                 [this](ItemProperty::Value& value) { PropertyChanged.Send(value); });
}

void SaveableItem::ListenToProperties() {
    for (const auto& value : m_Properties) {
        if (value) value->Changed().AddListener(Forwarder());
    }
}

void SaveableItem::StopListeningToProperties() {
    for (const auto& value : m_Properties) {
        if (value) value->Changed().RemoveListener(Forwarder());
    }
}

}  // namespace Kestrel
