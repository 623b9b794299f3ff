/*
 * Builds the four container recipes a player starts with and attaches the item components to the
 * player's root. AddInventory registers the item resources, adds the inventory from the recipes,
 * then hands it to the entity on the root and installs the dropper on the player input.
 * AddPlayerInteraction is a separate step that takes nothing from the inventory setup here.
 */
#include "content/items/PlayerInventory.h"

#include "content/items/ItemNames.h"
#include "content/items/ItemResources.h"
#include "core/entity/LivingEntity.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "items/interaction/PlayerInteraction.h"
#include "items/inventory/EquippedItemDropper.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "progress/ProgressTexts.h"

namespace Kestrel::Content {
namespace {

ContainerGenerator Holster() {
    ContainerGenerator holster;
    holster.Name = InventoryContainerNames::Holster;
    holster.Flag = ItemContainerFlags::Hotbar;
    // One slot per gun name and one generator per slot, in the same order, so reordering GunNames
    // moves the slots with it. No category list is set, and both Guns and Launchers pickups aim at
    // the Hotbar flag.
    holster.Size = static_cast<int>(ProgressTexts::GunNames.size());
    for (const char* gun : ProgressTexts::GunNames) holster.ItemGenerators.Add(ItemGenerator::Custom(gun));
    return holster;
}

ContainerGenerator AmmoPouch() {
    ContainerGenerator pouch;
    pouch.Name = InventoryContainerNames::AmmoPouch;
    pouch.Flag = ItemContainerFlags::AmmoPouch;
    // Eight kinds are placed below, which leaves two slots when each takes one stack.
    pouch.Size = 10;
    pouch.ValidCategories = {ItemNames::Ammo};
    // The first entry spells out std::pair because the bare braces after it take their type from
    // it. Each count is within the item's stackSize, such as 90 Rifle Ammo of 180.
    for (const auto& [ammo, count] : {std::pair{ItemNames::PistolAmmo, 60},
                                      {ItemNames::RevolverAmmo, 18},
                                      {ItemNames::ShotgunShells, 16},
                                      {ItemNames::RifleAmmo, 90},
                                      {ItemNames::SniperAmmo, 10},
                                      {ItemNames::MinigunAmmo, 200},
                                      {ItemNames::Rocket, 2},
                                      {ItemNames::Bolt, 6}}) {
        pouch.ItemGenerators.Add(ItemGenerator::Custom(ammo, count));
    }
    return pouch;
}

ContainerGenerator Heals() {
    ContainerGenerator heals;
    heals.Name = InventoryContainerNames::Heals;
    heals.Flag = ItemContainerFlags::Storage;
    heals.Size = 4;
    heals.ValidCategories = {ItemNames::Heals};
    heals.ItemGenerators.Add(ItemGenerator::Custom(ItemNames::Medkit));
    heals.ItemGenerators.Add(ItemGenerator::Custom(ItemNames::Medkit));
    return heals;
}

// Starts empty: what it holds is picked up.
ContainerGenerator Belt() {
    ContainerGenerator belt;
    belt.Name = InventoryContainerNames::Belt;
    belt.Flag = ItemContainerFlags::Equipment;
    belt.Size = 4;
    // These are the categories whose pickups target Equipment in LookOfCategory; keep the two
    // lists in step.
    belt.ValidCategories = {ItemNames::Melee, ItemNames::Throwables, ItemNames::Tools};
    return belt;
}

}  // namespace

std::vector<ContainerGenerator> PlayerInventoryRecipes() { return {Holster(), AmmoPouch(), Heals(), Belt()}; }

Inventory& AddInventory(engine::GameObject& playerRoot) {
    RegisterItemResources(playerRoot.GetRuntime().Module<engine::Resources>());
    Inventory::Settings settings;
    settings.InitialContainers = PlayerInventoryRecipes();
    Inventory& inventory = playerRoot.AddComponent<Inventory>(std::move(settings));
    // Without an entity on the root object the inventory is still added and returned, with a
    // warning.
    if (auto* entity = playerRoot.GetComponent<LivingEntity>()) {
        entity->SetInventory(engine::Handle<Inventory>(&inventory));
    } else {
        engine::Log::Warning("AddInventory: '{}' holds no entity to give the inventory to", playerRoot.Name());
    }
    // Unlike a missing entity, a missing input is passed over without a warning.
    if (auto* input = playerRoot.GetComponentInChildren<PlayerInput_PC>(true))
        input->SetItemDropper(EquippedItemDropper());
    return inventory;
}

PlayerInteraction& AddPlayerInteraction(engine::GameObject& playerRoot, engine::Camera* worldCamera) {
    PlayerInteraction::Settings settings;
    settings.WorldCamera = engine::Handle<engine::Camera>(worldCamera);
    return playerRoot.AddComponent<PlayerInteraction>(std::move(settings));
}

}  // namespace Kestrel::Content
