// Shared set-up of the item tests: a fresh runtime per test with a small
// item database in its resources, and builders for items, a player rig and
// objects to look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/PlayerInteraction.h"
#include "items/inventory/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"

namespace Kestrel::testing {

// Categories: Guns (Pistol with a magazine of 12, Rifle), Ammo (Rounds in
// stacks of 10, Shells in stacks of 30), Heals (Medkit). Every item can be
// dropped: its world object is a small box pickup.
inline std::shared_ptr<ItemDatabase> MakeTestDatabase() {
    auto worldObject = [](const std::string& name) {
        return std::make_shared<engine::Template>("Pickup " + name, [name](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            root.AddComponent<engine::Rigidbody>();
            ItemPickup::Settings settings;
            settings.Item = name;
            InteractiveObject::Settings interaction;
            interaction.InteractionText = "Take {}";
            root.AddComponent<ItemPickup>(std::move(interaction), std::move(settings));
        });
    };
    auto item = [&](const std::string& name, const std::string& category, int stackSize) {
        ItemData data(name, stackSize);
        data.SetCategory(category);
        data.SetWorldObject(worldObject(name));
        return data;
    };
    ItemData pistol = item("Pistol", "Guns", 1);
    pistol.AddProperty(ItemPropertyNames::Magazine, 12.0f);
    pistol.AddProperty(ItemPropertyNames::FireMode, 2.0f);
    ItemData rifle = item("Rifle", "Guns", 1);
    rifle.AddProperty(ItemPropertyNames::Magazine, 30.0f);

    std::vector<ItemCategory> categories = {
        ItemCategory("Guns", {pistol, rifle}),
        ItemCategory("Ammo", {item("Rounds", "Ammo", 10), item("Shells", "Ammo", 30)}),
        ItemCategory("Heals", {item("Medkit", "Heals", 1)}),
    };
    return std::make_shared<ItemDatabase>(
        std::move(categories),
        std::vector<ItemProperty::Definition>{{ItemPropertyNames::Magazine}, {ItemPropertyNames::FireMode}});
}

class ItemsTest : public ::testing::Test {
protected:
    ItemsTest() { UseDatabase(MakeTestDatabase()); }

    void UseDatabase(std::shared_ptr<const ItemDatabase> database, const std::string& path = "Items/Databases/Test") {
        // The current runtime: a test may run a second one of its own.
        engine::Runtime::Current().Module<engine::Resources>().Register<ItemDatabase>(path, std::move(database));
    }

    static const ItemData& Data(const std::string& name) {
        const ItemData* data = ItemDatabase::GetDefault()->GetItem(name);
        EXPECT_NE(data, nullptr) << name;
        return *data;
    }
    static std::shared_ptr<SaveableItem> Make(const std::string& name, int count = 1) {
        return std::make_shared<SaveableItem>(Data(name), count);
    }

    engine::Runtime runtime;
};

// Counts the sends of a message in a test (declared before the runtime).
struct SendCounter {
    int count = 0;
    void Count() { ++count; }
};

// A player standing at `position` facing +Z: a capsule of height 2 with
// its feet at the object's origin, a camera 1.6 m up, the inventory with
// `recipes` and the interaction. Built in one batch, as a template would.
struct PlayerRig {
    engine::GameObject* root = nullptr;
    Kestrel::Player* player = nullptr;
    engine::Camera* camera = nullptr;
    Inventory* inventory = nullptr;
    PlayerInteraction* interaction = nullptr;

    static PlayerRig Build(std::vector<ContainerGenerator> recipes, engine::Vector3 position = {}) {
        PlayerRig rig;
        engine::Runtime::Batch batch(engine::Runtime::Current());
        rig.root = &engine::GameObject::Create("Player");
        rig.root->GetTransform().SetPosition(position);
        rig.player = &rig.root->AddComponent<Kestrel::Player>();
        auto& capsule = rig.root->AddComponent<engine::CharacterController>();
        capsule.SetCenter({0.0f, 1.0f, 0.0f});
        engine::GameObject& view = engine::GameObject::Create("Camera", &rig.root->GetTransform());
        view.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        rig.camera = &view.AddComponent<engine::Camera>();
        Inventory::Settings settings;
        settings.InitialContainers = std::move(recipes);
        rig.inventory = &rig.root->AddComponent<Inventory>(std::move(settings));
        rig.player->SetInventory(engine::Handle<Inventory>(rig.inventory));
        rig.interaction = &rig.root->AddComponent<PlayerInteraction>();
        return rig;
    }

    // The interact button's pulse: a rise, then a fall.
    void PressInteract() { player->WantsToInteract.Set(true); }
    void ReleaseInteract() { player->WantsToInteract.Set(false); }
};

inline ContainerGenerator Recipe(std::string name, ItemContainerFlags flags, int size,
                                 std::vector<ItemGenerator> generators = {}) {
    ContainerGenerator recipe;
    recipe.Name = std::move(name);
    recipe.Flag = flags;
    recipe.Size = size;
    for (auto& generator : generators) recipe.ItemGenerators.Add(std::move(generator));
    return recipe;
}

}  // namespace Kestrel::testing
