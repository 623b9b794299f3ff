// A recipe for the content of one slot: a named item, a random item of a
// category or of the whole database, or nothing; with a random count.
#pragma once

#include <memory>
#include <string>

#include "core/lists/ReorderableArray.h"

namespace Kestrel {

class SaveableItem;

struct ItemGenerator {
    enum class GenerateMethod { CustomItem = 0, RandomItemFromCategory = 1, RandomItem = 2, Empty = 3 };

    GenerateMethod Method = GenerateMethod::RandomItemFromCategory;
    std::string Category;
    std::string Item;
    // Both inclusive; the item bounds the drawn count to 1..its stack size.
    int CountMin = 1;
    int CountMax = 1;

    static ItemGenerator Custom(std::string item, int countMin = 1, int countMax = -1);
    static ItemGenerator FromCategory(std::string category, int countMin = 1, int countMax = -1);
    static ItemGenerator Nothing();

    // None for Empty, an unknown item, or a missing or empty category.
    std::shared_ptr<SaveableItem> Generate() const;

    bool operator==(const ItemGenerator&) const = default;
};

class ItemGeneratorList : public ReorderableArray<ItemGenerator> {
public:
    ItemGeneratorList() = default;
};

}  // namespace Kestrel
