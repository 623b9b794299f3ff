// The ordered property values of an item definition or an item instance.
// Values are shared objects: a list copy shares them, so an instance makes
// its own with SaveableItem::CloneProperties.
#pragma once

#include <memory>

#include "core/lists/ReorderableArray.h"
#include "items/model/ItemProperty.h"

namespace Kestrel {

class ItemPropertyList : public ReorderableArray<std::shared_ptr<ItemProperty::Value>> {
public:
    ItemPropertyList() = default;
};

}  // namespace Kestrel
