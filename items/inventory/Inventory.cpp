/*
 * Keeps an entity's containers and answers item queries by asking them in recipe order, leaving
 * the slot and stacking work to the containers. The queries reach them through Containers(), which
 * also builds them when needed. Changes travel the other way: a container's Changed arrives in
 * OnContainerChanged and goes out as ContainerChanged.
 */
#include "items/inventory/Inventory.h"

#include <exception>

#include "core/entity/LivingEntity.h"
#include "core/entity/Player.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "items/inventory/InventoryReport.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

constexpr const char* MissingDatabaseError = "Inventory on '{}': no item database was found; the inventory is disabled";
constexpr const char* ReportSection = "inventory";

}  // namespace

void Inventory::Awake() {
    if (!ItemDatabase::GetDefault()) {
        engine::Log::Error(MissingDatabaseError, Name());
        // Kept apart from the enabled state because two places read it: Containers() then never
        // builds, even if a database turns up later, and OnEnable does not register the report.
        m_SetupFailed = true;
        SetEnabled(false);
        return;
    }
    if (LivingEntity* entity = Entity()) {
        entity->Death.AddListener(Callback<>::Bind(this, &Inventory::DropAllItems));
    } else {
        engine::Log::Warning("Inventory on '{}' has no entity above it; nothing drops at death", Name());
    }
    BuildContainers();
}

void Inventory::OnEnable() {
    // Only the player's inventory goes into the report; the section reads
    // the live containers when the report is written.
    if (m_SetupFailed || dynamic_cast<Player*>(Entity()) == nullptr) return;
    // The section callback may run after the inventory is gone, so it holds a handle instead of a
    // bare pointer and yields a null JSON value in that case.
    engine::Handle<Inventory> self(this);
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(
        ReportSection, [self] { return self ? InventoryReport(*self.Get()) : nlohmann::ordered_json(); });
}

const std::vector<std::shared_ptr<ItemContainer>>& Inventory::Containers() {
    // A call that finds no database leaves m_Built false, so before Awake it returns an empty list
    // and a later call can still build.
    if (!m_Built && !m_SetupFailed && ItemDatabase::GetDefault()) BuildContainers();
    return m_Containers;
}

void Inventory::BuildContainers() {
    if (m_Built) return;
    // Set before the loop, so a call to Containers() during generation does not start a second
    // build; it sees the containers added so far.
    m_Built = true;
    for (const ContainerGenerator& recipe : m_Settings.InitialContainers) {
        std::shared_ptr<ItemContainer> container = recipe.Generate();
        // Connected after Generate has filled the slots, so the starting items do not send
        // ContainerChanged.
        container->Changed.AddListener(Callback<ItemSlot&>::Bind(this, &Inventory::OnContainerChanged));
        m_Containers.push_back(std::move(container));
    }
}

void Inventory::OnContainerChanged(ItemSlot&) {
    try {
        ContainerChanged.Send();
    } catch (const std::exception& error) {
        engine::Log::Error("A listener of the inventory on '{}' failed: {}", Name(), error.what());
    } catch (...) {
        engine::Log::Error("A listener of the inventory on '{}' failed", Name());
    }
}

// A container flagged Storage (1) answers the mask Storage | Hotbar (5), since 1 & 5 is 1. One
// flagged with both (5) does not answer Storage alone, since 5 & 1 is 1 and not 5.
ItemContainer* Inventory::GetContainerWithFlags(ItemContainerFlags mask) {
    for (const auto& container : Containers()) {
        if (container->Matches(mask)) return container.get();
    }
    return nullptr;
}

bool Inventory::HasContainerWithFlags(ItemContainerFlags mask) { return GetContainerWithFlags(mask) != nullptr; }

ItemContainer* Inventory::GetContainerByName(std::string_view name) {
    for (const auto& container : Containers()) {
        if (container->Name() == name) return container.get();
    }
    return nullptr;
}

bool Inventory::TryAddItem(const std::shared_ptr<SaveableItem>& item, ItemContainerFlags mask, int* unitsTaken) {
    // Cleared here as well, because when no container matches the mask nothing below writes it.
    if (unitsTaken != nullptr) *unitsTaken = 0;
    for (const auto& container : Containers()) {
        // A partly taken stack ends the search too: if the first match takes 12 of 30 units, the
        // result is true with `unitsTaken` 12, and the other 18 are not offered to the next
        // container.
        if (container->Matches(mask) && container->TryAddItem(item, unitsTaken)) return true;
    }
    return false;
}

int Inventory::AddItemByName(std::string_view name, int count, ItemContainerFlags mask) {
    ItemContainer* container = GetContainerWithFlags(mask);
    return container != nullptr ? container->AddItemByName(name, count) : 0;
}

int Inventory::RemoveItems(std::string_view name, int count, ItemContainerFlags mask) {
    int removed = 0;
    for (const auto& container : Containers()) {
        if (removed >= count) break;
        // Each container is asked only for what is still missing: with `count` 10 and 6 units
        // found in the first, the next is asked for 4.
        if (container->Matches(mask)) removed += container->RemoveItemsByName(name, count - removed);
    }
    return removed;
}

// Looks for the very instance, not the name, and in containers of any flags. A null item is never
// found.
bool Inventory::RemoveItem(const SaveableItem* item) {
    for (const auto& container : Containers()) {
        if (container->RemoveItem(item)) return true;
    }
    return false;
}

int Inventory::GetItemCount(std::string_view name) {
    int count = 0;
    for (const auto& container : Containers()) count += container->CountItem(name);
    return count;
}

ItemSlot* Inventory::FindSlotOfItem(const SaveableItem* item) {
    for (const auto& container : Containers()) {
        // IndexOfItem gives -1 for a container without the item, and Slot turns that into null, so
        // the search goes on.
        if (ItemSlot* slot = container->Slot(container->IndexOfItem(item))) return slot;
    }
    return nullptr;
}

}  // namespace Kestrel
