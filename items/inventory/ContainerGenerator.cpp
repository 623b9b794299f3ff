/*
 * Builds a container from its recipe and fills its first slots with whatever the slot generators
 * draw.
 */
#include "items/inventory/ContainerGenerator.h"

#include "items/inventory/ItemContainer.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

std::shared_ptr<ItemContainer> ContainerGenerator::Generate() const {
    auto container = std::make_shared<ItemContainer>(Name, Size, Flag, ValidCategories, RequiredProperties);
    for (int i = 0; i < ItemGenerators.Count() && i < container->SlotCount(); ++i) {
        // A generator that draws nothing leaves its own slot empty; later items do not move up, so
        // slot i still belongs to generator i.
        if (std::shared_ptr<SaveableItem> item = ItemGenerators.Item(i).Generate()) {
            container->Slot(i)->SetItem(std::move(item));
        }
    }
    return container;
}

}  // namespace Kestrel
