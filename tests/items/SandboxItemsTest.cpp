// The item content of the game: the database document, the player's
// inventory recipes, and the sandbox pieces played end to end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/items/ItemNames.h"
#include "content/items/ItemResources.h"
#include "content/items/PlayerInventory.h"
#include "content/items/SandboxItems.h"
#include "core/entity/Player.h"
#include "core/input/PlayerInputButtons.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/RaycastData.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"
#include "progress/ProgressTexts.h"

namespace Kestrel::testing {
namespace {

// Gives each test its own runtime with the game's item resources registered. The member is
// constructed before the constructor's body runs, so its Resources module can be used there.
class GameItemsTest : public ::testing::Test {
protected:
    GameItemsTest() { Content::RegisterItemResources(runtime.Module<engine::Resources>()); }

    engine::Runtime runtime;
};

// Ties the menu's list of gun names to the item database: a gun added to one but missing from the
// other fails here by name.
TEST_F(GameItemsTest, EveryGunOfTheMenuIsAnItemWithItsWeaponState) {
    const auto database = ItemDatabase::GetDefault();
    ASSERT_NE(database, nullptr);
    for (const char* gun : ProgressTexts::GunNames) {
        const ItemData* data = database->GetItem(gun);
        ASSERT_NE(data, nullptr) << gun;
        EXPECT_EQ(data->Category(), Content::ItemNames::Guns) << gun;
        SaveableItem item(*data, 1);
        // These two checks are fatal because the magazine property is dereferenced just below.
        ASSERT_TRUE(item.HasProperty(ItemPropertyNames::Magazine)) << gun;
        ASSERT_TRUE(item.HasProperty(ItemPropertyNames::FireMode)) << gun;
        EXPECT_GT(item.GetProperty(ItemPropertyNames::Magazine)->GetFloat().Current(), 0.0f) << gun;
    }
    for (const char* category : {"Ammo", "Melee", "Throwables", "Launchers", "Heals", "Tools"}) {
        ASSERT_NE(database->GetCategory(category), nullptr) << category;
        EXPECT_FALSE(database->GetCategory(category)->Items().empty()) << category;
    }
}

TEST_F(GameItemsTest, EveryItemHasAnIconAndDropsAsAPickupOfItself) {
    const auto database = ItemDatabase::GetDefault();
    for (const ItemCategory& category : database->Categories()) {
        for (const ItemData& data : category.Items()) {
            ASSERT_NE(data.Icon(), nullptr) << data.Name();
            EXPECT_GT(data.Icon()->Size().x, 0.0f) << data.Name();
            ASSERT_TRUE(data.WorldObject() && data.WorldObject()->IsValid()) << data.Name();
            // Builds the real dropped object instead of inspecting the template, so the check
            // covers what the template's components hold once they exist. The pickup must name the
            // same item that it was dropped from.
            engine::GameObject& dropped = engine::Instantiate(*data.WorldObject());
            auto* pickup = dropped.GetComponent<ItemPickup>();
            ASSERT_NE(pickup, nullptr) << data.Name();
            ASSERT_NE(pickup->Item(), nullptr) << data.Name();
            EXPECT_EQ(pickup->Item()->Name(), data.Name());
            EXPECT_NE(dropped.GetComponent<engine::Rigidbody>(), nullptr) << data.Name();
        }
    }
}

// Covers the links made by name, flag and position between the inventory recipes and the code that
// looks containers up. Renaming or reordering a recipe can break a lookup without a compile error.
TEST_F(GameItemsTest, ThePlayersContainersAreTheOnesTheGameLooksUp) {
    engine::GameObject& root = engine::GameObject::Create("Player");
    // The player component comes first, as AddInventory is expected to hand it the new inventory.
    root.AddComponent<Kestrel::Player>();
    Inventory& inventory = Content::AddInventory(root);
    EXPECT_EQ(root.GetComponent<Kestrel::Player>()->Inventory().Get(), &inventory);

    ItemContainer* holster = inventory.GetContainerByName(InventoryContainerNames::Holster);
    ASSERT_NE(holster, nullptr);
    // Slot order matters as well as content: slot i must hold GunNames[i], so the menu's order and
    // the holster recipe have to change together.
    for (std::size_t gun = 0; gun < ProgressTexts::GunNames.size(); ++gun) {
        ASSERT_TRUE(holster->Slot(static_cast<int>(gun))->HasItem());
        EXPECT_EQ(holster->Slot(static_cast<int>(gun))->Item()->Name(), ProgressTexts::GunNames[gun]);
    }
    ItemContainer* pouch = inventory.GetContainerByName(InventoryContainerNames::AmmoPouch);
    ASSERT_NE(pouch, nullptr);
    EXPECT_TRUE(pouch->Matches(ItemContainerFlags::AmmoPouch));
    ItemContainer* heals = inventory.GetContainerByName(InventoryContainerNames::Heals);
    ASSERT_NE(heals, nullptr);
    // The heals manager asks for a Storage container before it looks up the heals by name.
    EXPECT_EQ(inventory.GetContainerWithFlags(ItemContainerFlags::Storage), heals);
    EXPECT_GT(heals->CountItem(Content::ItemNames::Medkit), 0);
}

// The sandbox as a scripted headless run plays it: a floor, the sandbox
// items, and a player rig with its input, inventory and interaction, with
// the interact button on screen.
class SandboxRun : public GameItemsTest {
protected:
    // Builds the whole scene inside one batch that lasts until the constructor returns. No time
    // passes here, so each test can still turn the player or start a script before the first
    // frame.
    SandboxRun() {
        runtime.App().screenWidth = 800;
        runtime.App().screenHeight = 600;
        engine::Runtime::Batch batch(runtime);
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // A box 1 high centred at -0.5 has its top at 0, level with the feet of the player
        // standing at the origin.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        Content::AddSandboxItems(engine::GameObject::Create("Sandbox Items").GetTransform());

        engine::GameObject& root = engine::GameObject::Create("Player");
        player = &root.AddComponent<Kestrel::Player>();
        root.AddComponent<engine::CharacterController>().SetCenter({0.0f, 1.0f, 0.0f});
        engine::GameObject& view = engine::GameObject::Create("Camera", &root.GetTransform());
        view.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        view.AddComponent<engine::Camera>();
        input = &root.AddComponent<PlayerInput_PC>();
        inventory = &Content::AddInventory(root);
        Content::AddPlayerInteraction(root);

        engine::GameObject& canvas = engine::GameObject::Create("Controls");
        canvas.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, 0);
        engine::GameObject& button = engine::GameObject::Create(PlayerInputButtons::kInteract, &canvas.GetTransform());
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.SetPivot({0.0f, 0.0f});
        // With the pivot at its corner, the button spans 650 to 750 across and 100 to 200 up,
        // which lies inside the 800 by 600 screen set above.
        rect.Place({0.0f, 0.0f}, {650.0f, 100.0f}, {100.0f, 100.0f});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::OnScreenButton>(PlayerInputButtons::kInteract);
    }

    // Binds the on-screen buttons to the player's input, then starts the script. It is called
    // after the constructor has finished, when the button exists to be found, and before time
    // advances, so the script's times count from the start of the run. A parse failure ends only
    // this helper, and the message carries the parser's error.
    void Play(const char* script) {
        BindPlayerInputButtons(*input, PlayerInputButtons::FindRegistered());
        auto parsed = engine::ParseScriptedInput(script, "sandbox.txt");
        ASSERT_TRUE(parsed.ok) << parsed.error;
        runtime.Module<engine::InputSystem>().PlayScript(std::move(parsed.script));
    }

    // The report's count of an item in a container, as the run prints it.
    int Reported(const char* container, const char* item) {
        // Reads the count through the run report instead of the inventory, so the report's content
        // is tested too. The report is const, and a const json lookup needs its key to exist, so
        // `container` must be one that the report lists.
        const nlohmann::ordered_json report = runtime.Module<engine::RunReport>().Collect();
        int count = 0;
        for (const auto& entry : report["inventory"][container]) {
            // An item may fill several slots, so the counts are added up: entries of 30 and 10
            // give 40. An item that is absent gives 0.
            if (entry["item"] == item) count += entry["count"].get<int>();
        }
        return count;
    }

    Kestrel::Player* player = nullptr;
    PlayerInput_PC* input = nullptr;
    Inventory* inventory = nullptr;
};

TEST_F(SandboxRun, LookingAtTheAmmunitionAndInteractingPutsItInThePouch) {
    const int before = Reported(InventoryContainerNames::AmmoPouch, Content::ItemNames::PistolAmmo);
    // A starting count above zero shows that the report finds this item at all, so the later
    // comparison is not between two failed lookups.
    ASSERT_GT(before, 0);
    Play("1.0 click Interact\n");

    // Stops 0.1 s before the scripted click at 1.0 s, while the pickup is still there to be looked
    // at.
    runtime.AdvanceSeconds(0.9f);  // the pickups settle on the table; the view rests on the rounds
    const auto& looked = player->RaycastData.Get();
    ASSERT_NE(looked, nullptr);
    ASSERT_NE(looked->InteractiveObject(), nullptr);
    EXPECT_EQ(looked->InteractiveObject()->GetGameObject().Name(), Content::SandboxAmmoPickupName);
    EXPECT_EQ(looked->InteractiveObject()->InteractionText(), "Take PISTOL AMMO x 30");

    // Brings the run to 1.4 s, past the click, with time left for the pickup to be taken and its
    // object removed.
    runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(Reported(InventoryContainerNames::AmmoPouch, Content::ItemNames::PistolAmmo),
              before + Content::SandboxAmmoCount);
    EXPECT_EQ(engine::GameObject::Find(Content::SandboxAmmoPickupName), nullptr);
    // The switch is also interactive, so its survival shows that the click took only the object in
    // view.
    EXPECT_NE(engine::GameObject::Find(Content::SandboxSwitchName), nullptr);
}

TEST_F(SandboxRun, TheLampSwitchIsUsedWhereItStands) {
    // The two clicks are separate presses half a second apart, so the lamp should go on and then
    // off again. The run of 1.3 s below covers both.
    Play("0.5 click Interact\n1.0 click Interact\n");
    // The turn is made before any frame runs, so the view has the first 0.5 s to find the switch.
    player->GetTransform().SetEulerAngles({0.0f, 60.0f, 0.0f});  // towards the switch on the right
    // Has to exist before time advances, or the messages of the clicks would not be captured.
    engine::LogCapture log;
    runtime.AdvanceSeconds(1.3f);
    EXPECT_EQ(player->RaycastData.Get()->InteractiveObject()->GetGameObject().Name(), Content::SandboxSwitchName);
    // A count of exactly one for each message rules out a click that toggles twice as well as one
    // that is missed.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "lamp is on"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "lamp is off"), 1);
    // Unlike a pickup, the switch must remain in the scene after use.
    EXPECT_NE(engine::GameObject::Find(Content::SandboxSwitchName), nullptr);
}

}  // namespace
}  // namespace Kestrel::testing
