// Shared set-up of the equipment tests: a fresh runtime per test on a
// manual clock (frames of 10 ms), a small item database, a first-person
// database whose gun models take their tuning from the test, and a player
// rig with the holster, pouch and storage containers, the world camera, an
// arms rig with its handler, the equipment manager and selection, and the
// player input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "equipment/EmptyHands.h"
#include "equipment/EquipmentPhysicsHandler.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentSelection.h"
#include "equipment/FPItemDatabase.h"
#include "equipment/Gun.h"
#include "items/interaction/ItemPickup.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemGenerator.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"

namespace Kestrel::testing {

using Weapon = ProjectileBasedWeapon;
using Flags = ItemContainerFlags;

inline constexpr float kFrame = 0.01f;

// Guns: Pistol (magazine 12, single), Rifle (30, automatic), Shotgun (8,
// single). Ammo: Rounds (stacks of 500), Shells. Heals: Medkit. Every item
// drops as a small box pickup.
inline std::shared_ptr<ItemDatabase> MakeEquipmentItemDatabase() {
    auto worldObject = [](const std::string& name) {
        return std::make_shared<engine::Template>("Pickup " + name, [name](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            root.AddComponent<engine::Rigidbody>();
            ItemPickup::Settings settings;
            settings.Item = name;
            root.AddComponent<ItemPickup>(InteractiveObject::Settings{}, std::move(settings));
        });
    };
    auto item = [&](const std::string& name, const std::string& category, int stackSize) {
        ItemData data(name, stackSize);
        data.SetCategory(category);
        data.SetWorldObject(worldObject(name));
        return data;
    };
    auto gun = [&](const std::string& name, float magazine, float mode) {
        ItemData data = item(name, "Guns", 1);
        data.AddProperty(ItemPropertyNames::Magazine, magazine);
        data.AddProperty(ItemPropertyNames::FireMode, mode);
        return data;
    };
    std::vector<ItemCategory> categories = {
        ItemCategory("Guns", {gun("Pistol", 12, Weapon::SemiAuto), gun("Rifle", 30, Weapon::FullAuto),
                              gun("Shotgun", 8, Weapon::SemiAuto)}),
        ItemCategory("Ammo", {item("Rounds", "Ammo", 500), item("Shells", "Ammo", 100)}),
        ItemCategory("Heals", {item("Medkit", "Heals", 1)}),
    };
    return std::make_shared<ItemDatabase>(
        std::move(categories),
        std::vector<ItemProperty::Definition>{{ItemPropertyNames::Magazine}, {ItemPropertyNames::FireMode}});
}

// How a test gun is tuned; the defaults are the Parts' defaults with a
// magazine of the item's size, rounds named "Rounds" and no equip delays.
struct GunSetup {
    std::string ammo = "Rounds";
    int magazine = 12;
    int storageSize = 999;
    Weapon::FireModeSettings fire;
    Weapon::ReloadSettings reload;
    float equipTime = 0.0f;
    float unequipTime = 0.0f;
    float stamina = 0.0f;
    bool canStopReloading = false;
    bool enableAiming = true;
    HitscanModules::Shooting shooting;
};

// Sounds with one short clip each, so plays can be told by their last pick.
inline SoundPlayer TestSound(const char* name) {
    return SoundPlayer({engine::AudioClipSynth::Click(name)});
}

class EquipmentTest : public ::testing::Test {
protected:
    EquipmentTest() {
        resources().Register<ItemDatabase>("Items/Databases/Test",
                                           std::shared_ptr<const ItemDatabase>(MakeEquipmentItemDatabase()));
        setups["Pistol"] = GunSetup{};
        GunSetup rifle;
        rifle.magazine = 30;
        rifle.fire.Modes = Weapon::SemiAuto | Weapon::FullAuto;
        rifle.fire.RoundsPerMinute = 600;
        setups["Rifle"] = rifle;
        GunSetup shotgun;
        shotgun.magazine = 8;
        shotgun.ammo = "Shells";
        setups["Shotgun"] = shotgun;
    }

    engine::Resources& resources() { return runtime.Module<engine::Resources>(); }

    // The first-person database: a gun model per setup (read when the model
    // is spawned, so a test may change a setup before equipping), two skins
    // each, and an unarmed entry.
    void RegisterFPDatabase() {
        std::vector<FPItem> items;
        for (const auto& [name, setup] : setups) {
            FPItem entry;
            entry.m_Name = name;
            entry.m_FPItemData = std::make_shared<engine::Template>("FP " + name, [this, name = name](engine::GameObject& root) {
                ConfigureGun(root.AddComponent<Gun>(), setups.at(name));
                if (modelExtras) modelExtras(root);
            });
            for (int skin = 0; skin < 2; ++skin) {
                auto mesh = std::make_shared<engine::Mesh>(name + " Skin " + std::to_string(skin));
                entry.m_EquipmentSkins.push_back({mesh, {std::make_shared<engine::Material>(mesh->Name())}});
            }
            items.push_back(std::move(entry));
        }
        for (const FPItem& extra : extraItems) items.push_back(extra);
        FPItem unarmed = unarmedItem.value_or(FPItem{});
        unarmed.m_Name = "Unarmed";
        if (!unarmedItem) unarmed.m_FPItemData = std::make_shared<engine::Template>(
            "FP Unarmed", [](engine::GameObject& root) {
                EmptyHands& hands = root.AddComponent<EmptyHands>();
                hands.BaseAnimation().EquipTime = 0.0f;
                hands.BaseAnimation().UnequipTime = 0.0f;
            });
        resources().Register<FPItemDatabase>("Equipment/FPItemDatabases/Test",
                                             std::make_shared<const FPItemDatabase>(unarmed, std::move(items)));
    }

    static void ConfigureGun(Gun& gun, const GunSetup& setup) {
        gun.Ammo().NeedAmmoToUse = true;
        gun.Ammo().Settings = {setup.ammo, setup.magazine, setup.storageSize};
        gun.FireModes() = setup.fire;
        gun.Reload() = setup.reload;
        gun.BaseAnimation().EquipTime = setup.equipTime;
        gun.BaseAnimation().UnequipTime = setup.unequipTime;
        gun.General().StaminaTakePerUse = setup.stamina;
        gun.General().CanStopReloading = setup.canStopReloading;
        gun.General().EnableAiming = setup.enableAiming;
        gun.Shooting() = setup.shooting;
        gun.GunAudio().EmptyGunSounds = TestSound("Dry");
        gun.GunAudio().FireSounds = TestSound("Fire");
    }

    // Holster [Pistol, Rifle, (empty), Shotgun], a pouch of 100 rounds and 20
    // shells, a storage box of 50 rounds, unless the test gives its own.
    static std::vector<ContainerGenerator> DefaultRecipes() {
        ContainerGenerator holster;
        holster.Name = InventoryContainerNames::Holster;
        holster.Flag = Flags::Hotbar;
        holster.Size = 4;
        holster.ItemGenerators.Add(ItemGenerator::Custom("Pistol"));
        holster.ItemGenerators.Add(ItemGenerator::Custom("Rifle"));
        holster.ItemGenerators.Add(ItemGenerator::Nothing());
        holster.ItemGenerators.Add(ItemGenerator::Custom("Shotgun"));
        ContainerGenerator pouch;
        pouch.Name = InventoryContainerNames::AmmoPouch;
        pouch.Flag = Flags::AmmoPouch;
        pouch.ItemGenerators.Add(ItemGenerator::Custom("Rounds", 100));
        pouch.ItemGenerators.Add(ItemGenerator::Custom("Shells", 20));
        ContainerGenerator storage;
        storage.Name = "Box";
        storage.Flag = Flags::Storage;
        storage.ItemGenerators.Add(ItemGenerator::Custom("Rounds", 50));
        return {holster, pouch, storage};
    }

    // The rig, built in one batch as a template would be, then one frame so
    // that every part has started.
    void BuildRig(std::vector<ContainerGenerator> recipes = DefaultRecipes(), bool withSelection = true) {
        if (!resources().Contains("Equipment/FPItemDatabases/Test")) RegisterFPDatabase();
        // A table of cases builds a rig per case; the previous one goes first.
        if (root != nullptr) {
            engine::Destroy(*root);
            Frame();
        }
        shots = 0;
        hits.clear();
        shotTimes.clear();
        {
            engine::Runtime::Batch batch(runtime);
            root = &engine::GameObject::Create("Player");
            player = &root->AddComponent<Player>();
            input = &root->AddComponent<PlayerInput_PC>();
            input->SetRetryQuery([](const engine::Handle<EquipmentItem>& item) {
                return item && item->RepeatWhileHeld() && item->CurrentAmmoInfo.Get().CurrentInMagazine > 0;
            });
            Inventory::Settings settings;
            settings.InitialContainers = std::move(recipes);
            inventory = &root->AddComponent<Inventory>(std::move(settings));
            player->SetInventory(engine::Handle<Inventory>(inventory));

            engine::GameObject& view = engine::GameObject::Create("View", &root->GetTransform());
            view.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
            worldCamera = &view.AddComponent<engine::Camera>();
            firstPerson = &view.AddComponent<FirstPersonCamera>();
            firstPerson->SetViewCamera(engine::Handle<engine::Camera>(worldCamera));
            firstPerson->SetPlayer(engine::Handle<Player>(player));
            player->SetCamera(engine::Handle<FirstPersonCamera>(firstPerson));
            engine::GameObject& itemView = engine::GameObject::Create("ItemCamera", &view.GetTransform());
            itemCamera = &itemView.AddComponent<engine::Camera>();

            engine::GameObject& arms = engine::GameObject::Create("Arms", &view.GetTransform());
            weapon = &engine::GameObject::Create("Weapon", &arms.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>();
            EquipmentHandler::BaseSettings base;
            base.Item = engine::Handle<engine::SkinnedMeshRenderer>(weapon);
            base.LeftArm = engine::Handle<engine::SkinnedMeshRenderer>(
                &engine::GameObject::Create("Left", &arms.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
            base.RightArm = engine::Handle<engine::SkinnedMeshRenderer>(
                &engine::GameObject::Create("Right", &arms.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
            handler = &arms.AddComponent<EquipmentHandler>(base, EquipmentHandler::EquipmentSettings{});
            if (withMotion) {
                engine::GameObject& sway = engine::GameObject::Create(EquipmentPhysicsHandler::PivotName, &arms.GetTransform());
                engine::GameObject::Create(EquipmentPhysicsHandler::ItemContainerName, &sway.GetTransform())
                    .GetTransform()
                    .SetLocalPosition({0.1f, -0.1f, 0.3f});
                motion = &arms.AddComponent<EquipmentPhysicsHandler>();
            }

            EquipmentManager::Settings manager;
            manager.WorldCamera = engine::Handle<FirstPersonCamera>(firstPerson);
            manager.ViewCamera = engine::Handle<engine::Camera>(itemCamera);
            manager.EquipmentHandlers = {engine::Handle<EquipmentHandler>(handler)};
            manager.EquipableCategories = {{"Guns", 0.9f}};
            managerSettings(manager);
            equipment = &root->AddComponent<EquipmentManager>(std::move(manager));
            if (withSelection) selection = &root->AddComponent<EquipmentSelection>();
        }
        Frame();
    }

    static void Frame() { engine::Runtime::Current().Frame(kFrame); }
    static void Advance(float seconds) {
        const long long frames = static_cast<long long>(seconds / kFrame + 0.5f);
        for (long long i = 0; i < frames; ++i) Frame();
    }
    static float Now() { return engine::Time::Now(); }

    Gun* HeldGun() const { return dynamic_cast<Gun*>(handler->GetEquipmentItem()); }
    Weapon::AmmoInfo Ammo() const { return handler->GetEquipmentItem()->CurrentAmmoInfo.Get(); }
    int Loaded() const { return Ammo().CurrentInMagazine; }
    int InPouch(const std::string& name = "Rounds") const {
        return inventory->GetContainerByName(InventoryContainerNames::AmmoPouch)->CountItem(name);
    }
    ItemContainer& Holster() const { return *inventory->GetContainerByName(InventoryContainerNames::Holster); }
    std::shared_ptr<SaveableItem> InSlot(int index) const { return Holster().Slot(index)->Item(); }

    // Equips the holster slot at once and lets it become ready.
    void Hold(int slot) {
        player->EquipItem.Try(InSlot(slot), true);
        Advance(0.05f);
        ASSERT_NE(HeldGun(), nullptr);
    }

    // Counts the shots of the held gun from now on (one per ray).
    int& CountShots() {
        shots = 0;
        HeldGun()->WeaponShoot.AddListener(Callback<const WeaponHit&>::Keyed(this, [this](const WeaponHit& hit) {
            ++shots;
            hits.push_back(hit);
            shotTimes.push_back(Now());
        }));
        return shots;
    }

    std::map<std::string, GunSetup> setups;
    // First-person entries beside the guns (heals, tools), added before the rig is built.
    std::vector<FPItem> extraItems;
    // Bare hands other than the kit's empty ones.
    std::optional<FPItem> unarmedItem;
    // Adds more components to every gun model as it is spawned.
    std::function<void(engine::GameObject&)> modelExtras;
    std::function<void(EquipmentManager::Settings&)> managerSettings = [](EquipmentManager::Settings&) {};
    // Declared before the runtime: they outlive the objects that write to them.
    engine::LogCapture log;
    int shots = 0;
    std::vector<WeaponHit> hits;
    std::vector<float> shotTimes;
    engine::Runtime runtime;
    engine::GameObject* root = nullptr;
    Player* player = nullptr;
    PlayerInput_PC* input = nullptr;
    Inventory* inventory = nullptr;
    engine::Camera* worldCamera = nullptr;
    engine::Camera* itemCamera = nullptr;
    FirstPersonCamera* firstPerson = nullptr;
    engine::SkinnedMeshRenderer* weapon = nullptr;
    EquipmentHandler* handler = nullptr;
    EquipmentManager* equipment = nullptr;
    EquipmentSelection* selection = nullptr;
    // The arms rig gets the item motion's pivot, container and handler.
    bool withMotion = false;
    EquipmentPhysicsHandler* motion = nullptr;
};

}  // namespace Kestrel::testing
