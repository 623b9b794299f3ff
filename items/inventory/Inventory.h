// An entity's items: containers built once from recipes when the inventory
// wakes, the item queries and operations over them by flag mask or name, and
// dropping items into the world (one at a time, or all at death).
//
// The inventory needs the item database: without one it logs, disables
// itself and never builds a container. A query made before it woke builds
// the containers early; they are never built twice. The player's inventory
// reports its containers in the run report as "inventory".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "core/entity/EntityComponent.h"
#include "core/events/Message.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "items/inventory/ContainerGenerator.h"
#include "items/inventory/ItemContainerFlags.h"

namespace Kestrel {

class ItemContainer;
class ItemSlot;
class SaveableItem;

class Inventory : public EntityComponent {
public:
    struct Settings {
        std::vector<ContainerGenerator> InitialContainers;
        bool DropItemsOnDeath = true;
        SoundPlayer DropSounds;
        // In the entity's frame; z is also how far the wall test reaches.
        engine::Vector3 DropOffset{0.0f, 0.0f, 0.8f};
        float DropAngularFactor = 150.0f;
        float DropSpeed = 8.0f;
        int WallsLayer = engine::Physics::AllLayers;
    };

    Inventory() = default;
    explicit Inventory(Settings settings) : m_Settings(std::move(settings)) {}

    // Sent whenever a slot of any container changes. A listener that throws
    // is caught here, so the slot operation completes.
    Message<> ContainerChanged;

    // In recipe order; empty without a database.
    const std::vector<std::shared_ptr<ItemContainer>>& Containers();
    ItemContainer* GetContainerWithFlags(ItemContainerFlags mask);
    bool HasContainerWithFlags(ItemContainerFlags mask);
    ItemContainer* GetContainerByName(std::string_view name);

    // The matching containers in order; true at the first that takes the
    // item. `unitsTaken` as ItemContainer::TryAddItem.
    bool TryAddItem(const std::shared_ptr<SaveableItem>& item, ItemContainerFlags mask, int* unitsTaken = nullptr);
    // Into the first matching container only.
    int AddItemByName(std::string_view name, int count, ItemContainerFlags mask);
    // Units removed from the matching containers in order, up to `count`.
    int RemoveItems(std::string_view name, int count, ItemContainerFlags mask);
    bool RemoveItem(const SaveableItem* item);
    // Over every container, whatever its flags.
    int GetItemCount(std::string_view name);
    ItemSlot* FindSlotOfItem(const SaveableItem* item);

    // Throws the item into the world in front of the entity. False for none,
    // an item without a world object, or (when asked to remove it) an item
    // the inventory does not hold.
    bool TryDropItem(const std::shared_ptr<SaveableItem>& item, bool removeFromInventory);
    // On death: drops what can be dropped and empties every slot.
    void DropAllItems();

    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void BuildContainers();
    void OnContainerChanged(ItemSlot& slot);
    void Drop(const std::shared_ptr<SaveableItem>& item, float heightFactor);

    Settings m_Settings;
    std::vector<std::shared_ptr<ItemContainer>> m_Containers;
    bool m_Built = false;
    // Set when the inventory woke without a database: it stays without containers.
    bool m_SetupFailed = false;
};

}  // namespace Kestrel
