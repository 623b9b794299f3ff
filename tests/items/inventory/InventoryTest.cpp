/*
 * Checks an inventory from filling its containers to dropping what is in them. Recipes describe
 * the containers, generators fill their slots, and items are then added, removed and dropped by
 * name, by item or by container mask. A drop turns an item into a pickup in the world, so those
 * tests search the runtime for the pickup that holds the very same item. Tests that run several
 * cases give each its own runtime, which keeps pickups and entities of one case out of the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/app/RunReport.h"
#include "engine/math/Random.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

using Flags = ItemContainerFlags;

// Provides an entity without the rest of the player rig, for tests that need just an inventory and
// its owner.
class InventoryTest : public ItemsTest {
protected:
    // A bare entity with an inventory of `recipes`, facing +Z at the origin.
    Inventory& EntityWithInventory(std::vector<ContainerGenerator> recipes, bool dropOnDeath = true) {
        // Everything is linked before the batch ends, so nothing wakes while the entity still
        // lacks its inventory.
        engine::Runtime::Batch batch(engine::Runtime::Current());
        engine::GameObject& root = engine::GameObject::Create("Survivor");
        entity = &root.AddComponent<LivingEntity>();
        Inventory::Settings settings;
        settings.InitialContainers = std::move(recipes);
        settings.DropItemsOnDeath = dropOnDeath;
        Inventory& inventory = root.AddComponent<Inventory>(std::move(settings));
        entity->SetInventory(engine::Handle<Inventory>(&inventory));
        return inventory;
    }

    // Null until EntityWithInventory has run, and replaced by each further call.
    LivingEntity* entity = nullptr;
};

TEST_F(InventoryTest, GeneratorsFillOnlyTheSlotsThereAre) {
    // Generators are matched to slots by position. Nothing uses up slot 1 and leaves it empty, so
    // the rifle, third in line for two slots, is dropped instead of moving up.
    Inventory& inventory = EntityWithInventory(
        {Recipe("Holster", Flags::Hotbar, 2,
                {ItemGenerator::Custom("Pistol"), ItemGenerator::Nothing(), ItemGenerator::Custom("Rifle")}),
         Recipe("Pouch", Flags::AmmoPouch, 3,
                {ItemGenerator::Custom("Rounds", 50), ItemGenerator::Custom("Nope"),
                 ItemGenerator::FromCategory("Heals")})});
    ItemContainer* holster = inventory.GetContainerByName("Holster");
    ASSERT_NE(holster, nullptr);
    EXPECT_EQ(holster->Slot(0)->Item()->Name(), "Pistol");
    EXPECT_FALSE(holster->Slot(1)->HasItem());  // Empty, and the third generator has no slot
    EXPECT_EQ(inventory.GetItemCount("Rifle"), 0);

    ItemContainer* pouch = inventory.GetContainerByName("Pouch");
    EXPECT_EQ(pouch->Slot(0)->Item()->CurrentInStack(), 10);  // bounded to the stack
    EXPECT_FALSE(pouch->Slot(1)->HasItem());                  // an unknown item is none
    EXPECT_EQ(pouch->Slot(2)->Item()->Name(), "Medkit");      // generated items skip the acceptance rules
}

TEST_F(InventoryTest, GeneratedCountsAreDrawnFromTheWholeRange) {
    // The fixed seed makes the 200 draws the same on every run, so the test cannot fail by chance.
    engine::Random::Override seeded(std::make_unique<engine::SeededRandomSource>(7));
    ItemGenerator generator = ItemGenerator::Custom("Shells", 2, 4);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(generator.Generate()->CurrentInStack());
    // Both ends of the range count: 2 and 4 must turn up as well as 3, and nothing outside.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(InventoryTest, ContainersAreBuiltOnceEvenWhenAskedForBeforeWaking) {
    std::vector<ContainerGenerator> recipes = {
        Recipe("Pouch", Flags::AmmoPouch, 2, {ItemGenerator::Custom("Rounds", 3)})};
    Inventory* inventory = nullptr;
    {
        // Waking waits for the end of the batch, which opens the gap in which the containers can
        // be asked for early.
        engine::Runtime::Batch batch(runtime);
        engine::GameObject& root = engine::GameObject::Create("Survivor");
        root.AddComponent<LivingEntity>();
        Inventory::Settings settings;
        settings.InitialContainers = recipes;
        inventory = &root.AddComponent<Inventory>(std::move(settings));
        // Another part of the same template asks before the inventory woke.
        EXPECT_EQ(inventory->Containers().size(), 1u);
    }
    EXPECT_EQ(inventory->Containers().size(), 1u);
    // Filling a second time would show here as 6 rounds, or above as a second container.
    EXPECT_EQ(inventory->GetItemCount("Rounds"), 3);
}

TEST(InventoryWithoutDatabase, DisablesItselfAndNeverBuilds) {
    // A bare runtime with no database registered, which is why this test does without the fixture.
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::GameObject& root = engine::GameObject::Create("Survivor");
    root.AddComponent<LivingEntity>();
    Inventory::Settings settings;
    settings.InitialContainers = {Recipe("Pouch", Flags::AmmoPouch, 2)};
    Inventory& inventory = root.AddComponent<Inventory>(std::move(settings));

    EXPECT_FALSE(inventory.IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no item database"), 1);
    // A database that turns up later must not bring the inventory back to life: it stays without
    // containers.
    runtime.Module<engine::Resources>().Register<ItemDatabase>("Items/Databases/Late", MakeTestDatabase());
    EXPECT_TRUE(inventory.Containers().empty());
    EXPECT_FALSE(inventory.HasContainerWithFlags(Flags::AmmoPouch));
}

TEST_F(InventoryTest, AddingAndRemovingGoesByMaskAcrossContainers) {
    Inventory& inventory = EntityWithInventory(
        {Recipe("Belt", Flags::AmmoPouch, 2, {ItemGenerator::Custom("Rounds", 2)}), Recipe("Bag", Flags::Storage, 2),
         Recipe("Pouch", Flags::AmmoPouch, 2, {ItemGenerator::Custom("Rounds", 4)})});
    EXPECT_EQ(inventory.GetContainerWithFlags(Flags::Storage)->Name(), "Bag");
    EXPECT_EQ(inventory.GetContainerWithFlags(Flags::Hotbar), nullptr);
    EXPECT_EQ(inventory.GetItemCount("Rounds"), 6);

    // Containers are drained in order: the belt gives both its rounds and the pouch 3 of its 4, so
    // 1 is left there.
    EXPECT_EQ(inventory.RemoveItems("Rounds", 5, Flags::AmmoPouch), 5);
    EXPECT_FALSE(inventory.GetContainerByName("Belt")->Slot(0)->HasItem());
    EXPECT_EQ(inventory.GetContainerByName("Pouch")->Slot(0)->Item()->CurrentInStack(), 1);
    // The storage bag does not answer the pouch mask.
    inventory.GetContainerByName("Bag")->AddItemByName("Rounds", 3);
    // Asks for 9 but gets the single round in the pouch, since the result is what was really
    // removed. The 3 in the bag are what the count below finds.
    EXPECT_EQ(inventory.RemoveItems("Rounds", 9, Flags::AmmoPouch), 1);
    EXPECT_EQ(inventory.GetItemCount("Rounds"), 3);

    // Only the first matching container takes units by name.
    EXPECT_EQ(inventory.AddItemByName("Shells", 5, Flags::AmmoPouch), 5);
    EXPECT_EQ(inventory.GetContainerByName("Belt")->CountItem("Shells"), 5);
    // Without a container for the mask nothing is added, and the result is 0 and not an error.
    EXPECT_EQ(inventory.AddItemByName("Shells", 5, Flags::Hotbar), 0);
}

TEST_F(InventoryTest, AThrowingInventoryListenerDoesNotStopTheAdd) {
    engine::LogCapture log;
    Inventory& inventory = EntityWithInventory({Recipe("Bag", Flags::Storage, 2)});
    // Throws on every change, so both the add and the removal below run into it.
    inventory.ContainerChanged.AddListener(Callback<>::Keyed(&inventory, [] { throw std::runtime_error("boom"); }));
    auto medkit = Make("Medkit");
    EXPECT_TRUE(inventory.TryAddItem(medkit, Flags::Storage));
    EXPECT_EQ(inventory.FindSlotOfItem(medkit.get()), inventory.GetContainerByName("Bag")->Slot(0));
    EXPECT_TRUE(inventory.RemoveItem(medkit.get()));
    EXPECT_EQ(inventory.FindSlotOfItem(medkit.get()), nullptr);
    // At least one error for each of the two changes. The exact number is left open, since one
    // change may notify more than once.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "boom"), 2);
}

// The pickup a drop made, found by its item.
ItemPickup* PickupHolding(engine::Runtime& runtime, const SaveableItem* item) {
    // Compares addresses only and never reads through the pointer, so a caller needs no share in
    // the item.
    for (ItemPickup* pickup : runtime.FindObjectsOfType<ItemPickup>()) {
        if (pickup->Item().get() == item) return pickup;
    }
    return nullptr;
}

TEST_F(InventoryTest, ADropIsThrownForwardUnlessAWallIsTooClose) {
    struct Case {
        bool wall;
        engine::Vector3 expectedOffset;
        bool pushed;
        const char* why;
    };
    // The wall's near face is 0.5 m ahead while the normal drop point is at 0.8 m, so a plain drop
    // would land behind the wall. In that case the item goes 0.2 m behind the entity.
    const Case cases[] = {
        {false, {0.0f, 0.0f, 0.8f}, true, "open space: at the drop offset, thrown along the look"},
        {true, {0.0f, 0.0f, -0.2f}, false, "a wall 0.5 m ahead: just behind the entity, no spin, no push"},
    };
    for (const Case& c : cases) {
        // Each case needs a world of its own, or the wall and the pickups of one would be found in
        // the other.
        engine::Runtime local;
        UseDatabase(MakeTestDatabase());
        Inventory& inventory =
            EntityWithInventory({Recipe("Holster", Flags::Hotbar, 2, {ItemGenerator::Custom("Rifle")})});
        // Away from the origin, so that a drop point taken as a world position instead of an
        // offset would fail.
        entity->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
        entity->LookDirection.Set({0.0f, 0.0f, 1.0f});
        if (c.wall) {
            engine::GameObject& wall = engine::GameObject::Create("Wall");
            wall.GetTransform().SetPosition({5.0f, 1.0f, 0.6f});
            wall.AddComponent<engine::BoxCollider>().SetSize({4.0f, 4.0f, 0.2f});
        }
        // Holds the rifle while it moves from slot to pickup, so its address stays valid for the
        // search.
        auto rifle = inventory.GetContainerByName("Holster")->Slot(0)->Item();
        ASSERT_TRUE(inventory.TryDropItem(rifle, true)) << c.why;
        EXPECT_EQ(inventory.GetItemCount("Rifle"), 0) << c.why;

        ItemPickup* pickup = PickupHolding(local, rifle.get());
        ASSERT_NE(pickup, nullptr) << c.why;
        const engine::Vector3 offset = pickup->GetTransform().Position() - engine::Vector3{5.0f, 1.0f, 0.0f};
        EXPECT_LT(engine::Vector3::Distance(offset, c.expectedOffset), 1e-4f) << c.why;
        const auto* body = pickup->GetComponent<engine::Rigidbody>();
        // No frame has run since the drop, so this is the speed the drop itself gave, before
        // gravity or contacts could change it.
        EXPECT_EQ(body->Velocity().z > 7.9f, c.pushed) << c.why;
        if (!c.pushed) {
            EXPECT_EQ(body->Velocity(), engine::Vector3::Zero()) << c.why;
            EXPECT_EQ(body->AngularVelocity(), engine::Vector3::Zero()) << c.why;
        }
        EXPECT_EQ(pickup->InteractionText(), "Take RIFLE") << c.why;
    }
}

TEST_F(InventoryTest, DroppingASlotsOwnItemSurvivesTheSlotBeingEmptied) {
    Inventory& inventory = EntityWithInventory({Recipe("Holster", Flags::Hotbar, 1, {ItemGenerator::Custom("Rifle")})});
    ItemSlot& slot = *inventory.GetContainerByName("Holster")->Slot(0);
    // A raw pointer on purpose: a shared one would be a second reference and keep the rifle alive
    // whatever the drop did.
    const SaveableItem* rifle = slot.Item().get();
    // The slot's own reference, the only one: removing the item empties it mid-drop.
    ASSERT_TRUE(inventory.TryDropItem(slot.Item(), true));
    EXPECT_FALSE(slot.HasItem());
    ItemPickup* pickup = PickupHolding(runtime, rifle);
    ASSERT_NE(pickup, nullptr);
    // Reading the name shows that the item lived through the removal, not merely that the address
    // matches.
    EXPECT_EQ(pickup->Item()->Name(), "Rifle");
}

TEST_F(InventoryTest, OnlyHeldItemsWithAWorldObjectCanBeDropped) {
    // Needs a database of its own for an item without a world object.
    ItemData stone("Stone", 1);  // no world object
    UseDatabase(std::make_shared<ItemDatabase>(std::vector<ItemCategory>{ItemCategory("Junk", {stone})},
                                               std::vector<ItemProperty::Definition>{}),
                "Items/Databases/A");
    Inventory& inventory = EntityWithInventory({Recipe("Bag", Flags::None, 2, {ItemGenerator::Custom("Stone")})});
    EXPECT_FALSE(inventory.TryDropItem(nullptr, false));
    EXPECT_FALSE(inventory.TryDropItem(inventory.GetContainerByName("Bag")->Slot(0)->Item(), true));
    // The refused drop must leave the stone where it was, even though removal was asked for.
    EXPECT_EQ(inventory.GetItemCount("Stone"), 1);
}

TEST_F(InventoryTest, AnItemTheInventoryDoesNotHoldIsNotDroppedWhenItShouldBeRemoved) {
    Inventory& inventory = EntityWithInventory({Recipe("Bag", Flags::Storage, 2)});
    auto stranger = Make("Medkit");
    // The second argument asks for the item to be removed from the inventory first. For an item it
    // does not hold that fails, and no pickup may be made.
    EXPECT_FALSE(inventory.TryDropItem(stranger, true));
    EXPECT_EQ(PickupHolding(runtime, stranger.get()), nullptr);
    // Without removal the inventory need not hold the item, so the same medkit can now be dropped.
    EXPECT_TRUE(inventory.TryDropItem(stranger, false));
    EXPECT_NE(PickupHolding(runtime, stranger.get()), nullptr);
}

TEST_F(InventoryTest, DeathEmptiesEverySlotOnlyWhenDroppingIsOn) {
    for (bool dropOnDeath : {true, false}) {
        engine::Runtime local;
        UseDatabase(MakeTestDatabase());
        Inventory& inventory = EntityWithInventory(
            {Recipe("Holster", Flags::Hotbar, 2, {ItemGenerator::Custom("Pistol"), ItemGenerator::Custom("Rifle")}),
             Recipe("Pouch", Flags::AmmoPouch, 1, {ItemGenerator::Custom("Rounds", 4)})},
            dropOnDeath);
        // Death is sent directly, without any damage, and the drop must be finished by the time
        // the call returns, as no frame follows.
        entity->Death.Send();
        EXPECT_EQ(inventory.GetItemCount("Pistol") + inventory.GetItemCount("Rifle") + inventory.GetItemCount("Rounds"),
                  dropOnDeath ? 0 : 6);
        // One pickup for each filled slot, so the 4 rounds leave as one stack: 3 pickups for 6
        // units.
        EXPECT_EQ(local.FindObjectsOfType<ItemPickup>().size(), dropOnDeath ? 3u : 0u);
    }
}

TEST_F(InventoryTest, ThePlayersInventoryIsInTheReportAsItIsAtTheEnd) {
    PlayerRig rig = PlayerRig::Build({Recipe("Holster", Flags::Hotbar, 2, {ItemGenerator::Custom("Pistol")}),
                                      Recipe("Pouch", Flags::AmmoPouch, 3, {ItemGenerator::Custom("Rounds", 4)})});
    // Added after the build, so a report that only copied the starting contents would miss the
    // shells.
    rig.inventory->AddItemByName("Shells", 7, Flags::AmmoPouch);
    const nlohmann::ordered_json report = runtime.Module<engine::RunReport>().Collect();
    // Empty slots are left out: the holster has two slots but lists one entry. The order of the
    // containers and their entries counts too, because ordered_json keeps and compares it.
    const nlohmann::ordered_json expected = {
        {"Holster", {{{"item", "Pistol"}, {"count", 1}}}},
        {"Pouch", {{{"item", "Rounds"}, {"count", 4}}, {{"item", "Shells"}, {"count", 7}}}},
    };
    EXPECT_EQ(report["inventory"], expected);
}

}  // namespace
}  // namespace Kestrel::testing
