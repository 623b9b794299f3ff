// A recipe for one container of an inventory: its name, flags, size and
// acceptance rules, and a generator per slot from the first slot on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/inventory/ItemContainerFlags.h"
#include "items/inventory/ItemGenerator.h"

namespace Kestrel {

class ItemContainer;

struct ContainerGenerator {
    std::string Name;
    ItemContainerFlags Flag = ItemContainerFlags::AmmoPouch;
    int Size = 10;
    ItemGeneratorList ItemGenerators;
    std::vector<std::string> ValidCategories;
    std::vector<std::string> RequiredProperties;

    // Generator i fills slot i as long as both exist; the acceptance rules
    // are not applied to generated items.
    std::shared_ptr<ItemContainer> Generate() const;
};

}  // namespace Kestrel
