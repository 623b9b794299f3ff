// The descriptive lines of an item definition, shown by the item wheel.
#pragma once

#include <string>

#include "core/lists/ReorderableArray.h"

namespace Kestrel {

struct ItemDescription {
    std::string Description;

    bool operator==(const ItemDescription&) const = default;
};

class ItemDescriptionList : public ReorderableArray<ItemDescription> {
public:
    ItemDescriptionList() = default;
};

}  // namespace Kestrel
