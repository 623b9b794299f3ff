// A container view bound to one item container: one slot view per slot,
// bound in order. A player container view binds the player's container of
// its name as the player is bound.
#pragma once

#include <memory>
#include <string>

#include "ui/slots/ContainerInterface.h"
#include "ui/slots/ItemSlotInterface.h"

namespace Kestrel {
class Inventory;
class ItemContainer;
}  // namespace Kestrel

namespace Kestrel::UserInterface {

class ItemContainerInterface final : public ContainerInterface<ItemSlotInterface> {
public:
    static constexpr const char* NoContainerError = "Container view '{}' is bound to no container";

    struct Settings {
        ContainerSettings Views;
        bool IsPlayerContainer = true;
        std::string ContainerName;
    };

    ItemContainerInterface() = default;
    explicit ItemContainerInterface(Settings settings)
        : ContainerInterface(std::move(settings.Views)),
          m_IsPlayerContainer(settings.IsPlayerContainer),
          m_ContainerName(std::move(settings.ContainerName)) {}

    void OnPlayerBound() override;
    void BindContainer(std::shared_ptr<const ItemContainer> container);
    void UnbindSlots();
    // Logs an error and answers none when unbound.
    const ItemContainer* GetItemContainer() const;

    // The inventory's own shared handle of one of its containers, or none.
    static std::shared_ptr<const ItemContainer> Shared(Inventory& inventory, const ItemContainer* container);

private:
    bool m_IsPlayerContainer = true;
    std::string m_ContainerName;
    std::shared_ptr<const ItemContainer> m_ItemContainer;
};

}  // namespace Kestrel::UserInterface
