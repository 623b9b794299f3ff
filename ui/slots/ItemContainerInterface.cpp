/*
 * Fills a generated row of views from an item container: binding builds one view per slot and then
 * ties view i to slot i. Binding the player finds the container by name in the inventory and ends
 * in the same binding.
 */
#include "ui/slots/ItemContainerInterface.h"

#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"

namespace Kestrel::UserInterface {

std::shared_ptr<const ItemContainer> ItemContainerInterface::Shared(Inventory& inventory,
                                                                    const ItemContainer* container) {
    if (container == nullptr) return nullptr;
    // Matches by address to get the inventory's own shared pointer; wrapping the raw pointer in a
    // new one would create a second owner and a double delete.
    for (const auto& shared : inventory.Containers()) {
        if (shared.get() == container) return shared;
    }
    return nullptr;
}

void ItemContainerInterface::OnPlayerBound() {
    if (!m_IsPlayerContainer) return;
    Inventory* inventory = GetInventory();
    if (inventory == nullptr) return;
    if (auto container = Shared(*inventory, inventory->GetContainerByName(m_ContainerName))) BindContainer(container);
}

void ItemContainerInterface::BindContainer(std::shared_ptr<const ItemContainer> container) {
    // Generation comes first, so when it fails the previous container stays bound.
    if (container == nullptr || !GenerateSlots(container->SlotCount())) return;
    m_ItemContainer = container;
    const auto& views = Slots();
    // Bounded by both counts, since the row can hold fewer views than the container has slots.
    for (int i = 0; i < container->SlotCount() && i < static_cast<int>(views.size()); ++i) {
        if (ItemSlotInterface* view = views[static_cast<size_t>(i)].Get()) view->BindItemSlot(*container->Slot(i), container);
    }
}

void ItemContainerInterface::UnbindSlots() {
    if (m_ItemContainer == nullptr) return;
    for (const auto& handle : Slots()) {
        if (ItemSlotInterface* view = handle.Get()) view->Unbind();
    }
}

const ItemContainer* ItemContainerInterface::GetItemContainer() const {
    if (m_ItemContainer == nullptr) engine::Log::Error(NoContainerError, GetGameObject().Name());
    return m_ItemContainer.get();
}

}  // namespace Kestrel::UserInterface
