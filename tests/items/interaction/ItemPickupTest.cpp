/*
 * Checks the life of an item pickup: its text, being taken by interaction, by trigger or by swap,
 * and staying put when the item cannot go anywhere. Most tests build a player rig, place a pickup
 * in front of its eyes and call Interact, then ask the inventory what arrived and a handle whether
 * the pickup still exists. A handle turns false once its pickup is destroyed, so it is the test
 * for "gone". The swap tests step time in quarter seconds to measure how long the button is held.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/messages/MessageDisplayer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/RaycastData.h"
#include "items/inventory/ItemContainer.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

using Flags = ItemContainerFlags;

// Helpers shared by the pickup tests. They work on the current runtime, and those that press a
// button need a rig that was built before the pickup is looked at.
class ItemPickupTest : public ItemsTest {
protected:
    // A pickup resting 1.5 m ahead of the player's eyes, held in place.
    ItemPickup& Pickup(const std::string& item, int count, Flags targets, std::string text = "Take {}",
                       engine::Vector3 position = {0.0f, 1.6f, 1.5f}) {
        // The batch holds back waking until the object is placed and has its collider and pickup.
        engine::Runtime::Batch batch(engine::Runtime::Current());
        engine::GameObject& object = engine::GameObject::Create(item + " Pickup");
        object.GetTransform().SetPosition(position);
        // Centred 1.5 m ahead, the box has its near face at 1.35 m, straight in the line of sight.
        object.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        InteractiveObject::Settings interaction;
        interaction.InteractionText = std::move(text);
        ItemPickup::Settings settings;
        settings.Item = item;
        settings.ItemCount = count;
        settings.TargetContainers = targets;
        return object.AddComponent<ItemPickup>(std::move(interaction), std::move(settings));
    }

    // Looks for a frame, then presses interact and lets go over two frames.
    void Interact(PlayerRig& rig) {
        // The view must find the pickup in a frame of its own first, since a press acts on what is
        // already being looked at.
        Frame();
        rig.PressInteract();
        Frame();
        rig.ReleaseInteract();
        Frame();
    }

    // A message list with one row template, as the in-level interface has.
    void AddMessageList() {
        MessageDisplayer::Settings settings;
        // Each row needs a text component below its root, because Messages() gathers the texts of
        // all children.
        settings.MessageTemplate = std::make_shared<engine::Template>("Row", [](engine::GameObject& root) {
            root.AddComponent<engine::CanvasGroup>();
            engine::GameObject::Create("Label", &root.GetTransform()).AddComponent<engine::Text>();
        });
        messages = &engine::GameObject::Create("Messages").AddComponent<MessageDisplayer>(settings);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // Needs AddMessageList to have run, as the pointer is null until then.
        for (auto* text : messages->GetComponentsInChildren<engine::Text>()) texts.push_back(text->GetText());
        return texts;
    }

    static void Frame(float seconds = 1.0f / 60.0f) { engine::Runtime::Current().Frame(seconds); }

    MessageDisplayer* messages = nullptr;
};

TEST_F(ItemPickupTest, TheInteractionTextNamesTheItemAndAStacksCount) {
    struct Case {
        const char* item;
        int count;
        const char* text;
        const char* expected;
        const char* why;
    };
    // Without a player rig nothing can take these pickups, so all five may stand in the same spot.
    // Only the text is read.
    const Case cases[] = {
        {"Rounds", 3, "Take {}", "Take ROUNDS x 3", "a stack shows its count"},
        {"Rounds", 1, "Take {}", "Take ROUNDS", "a single unit shows no count"},
        {"Pistol", 4, "Take {}", "Take PISTOL", "an item that does not stack is one"},
        {"Flare", 2, "Take {}", "Take FLARE", "an unknown item shows its configured name"},
        {"Rounds", 1, "Take {", "Take {", "a broken template is shown as it is"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Pickup(c.item, c.count, Flags::AmmoPouch, c.text).InteractionText(), c.expected) << c.why;
    }
}

TEST_F(ItemPickupTest, ATakenPickupMovesItsItemAndGoes) {
    PlayerRig rig = PlayerRig::Build({Recipe("Holster", Flags::Hotbar, 2)});
    ItemPickup& pickup = Pickup("Pistol", 1, Flags::Hotbar);
    // Keeps a share of the item, so it can still be looked up by address after the pickup has been
    // destroyed.
    const auto pistol = pickup.Item();
    engine::Handle<ItemPickup> handle(&pickup);
    Interact(rig);
    EXPECT_FALSE(handle);
    EXPECT_EQ(rig.inventory->FindSlotOfItem(pistol.get()), rig.inventory->GetContainerByName("Holster")->Slot(0));
}

TEST_F(ItemPickupTest, AStackThatOnlyPartlyFitsLeavesTheRestBehind) {
    // The pouch starts with 8 rounds in its first slot. Of the 5 on the ground 2 are taken, which
    // brings the stack to 10, and 3 stay behind although two slots are still empty.
    PlayerRig rig = PlayerRig::Build({Recipe("Pouch", Flags::AmmoPouch, 3, {ItemGenerator::Custom("Rounds", 8)})});
    ItemPickup& pickup = Pickup("Rounds", 5, Flags::AmmoPouch);
    engine::Handle<ItemPickup> handle(&pickup);
    Interact(rig);

    EXPECT_EQ(rig.inventory->GetItemCount("Rounds"), 10);
    ASSERT_TRUE(handle);
    EXPECT_EQ(pickup.Item()->CurrentInStack(), 3);
    // The text has to follow the reduced stack: it reads 3 now, not the 5 the pickup was set up
    // with.
    EXPECT_EQ(pickup.InteractionText(), "Take ROUNDS x 3");

    // Emptying the pouch makes room, so the second try takes the remaining 3 and the pickup goes.
    rig.inventory->RemoveItems("Rounds", 10, Flags::AmmoPouch);
    Interact(rig);
    EXPECT_EQ(rig.inventory->GetItemCount("Rounds"), 3);
    EXPECT_FALSE(handle);
}

TEST_F(ItemPickupTest, AFullInventoryKeepsThePickupAndSaysSo) {
    AddMessageList();
    // The rifle fills the only slot, so the container matches the mask but has no room. That is a
    // message to the player, unlike a missing container, which is a logged error.
    PlayerRig rig = PlayerRig::Build({Recipe("Holster", Flags::Hotbar, 1, {ItemGenerator::Custom("Rifle")})});
    ItemPickup& pickup = Pickup("Pistol", 1, Flags::Hotbar);
    engine::Handle<ItemPickup> handle(&pickup);
    Interact(rig);

    EXPECT_TRUE(handle);
    EXPECT_EQ(rig.inventory->GetItemCount("Pistol"), 0);
    EXPECT_EQ(rig.inventory->FindSlotOfItem(pickup.Item().get()), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    // The row carries colour markup around the words, so both parts are searched for instead of
    // comparing the whole text.
    EXPECT_NE(Messages().front().find("INVENTORY FULL"), std::string::npos);
    EXPECT_NE(Messages().front().find("#FF0000"), std::string::npos);
}

TEST_F(ItemPickupTest, WithoutAMatchingContainerThePickupStaysAndTheFaultIsLogged) {
    engine::LogCapture log;
    PlayerRig rig = PlayerRig::Build({Recipe("Bag", Flags::Storage, 4)});
    ItemPickup& pickup = Pickup("Rounds", 4, Flags::AmmoPouch);
    engine::Handle<ItemPickup> handle(&pickup);
    Interact(rig);

    EXPECT_TRUE(handle);
    // A failed pick-up must leave the stack whole, with no units lost on the way.
    EXPECT_EQ(pickup.Item()->CurrentInStack(), 4);
    EXPECT_EQ(rig.inventory->GetItemCount("Rounds"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no container"), 1);
}

TEST_F(ItemPickupTest, APickupWithoutAnItemIsLoggedAndStays) {
    engine::LogCapture log;
    PlayerRig rig = PlayerRig::Build({Recipe("Pouch", Flags::AmmoPouch, 4)});
    // Flare is not in the test database, so the pickup is created but ends up with no item in it.
    engine::Handle<ItemPickup> handle(&Pickup("Flare", 1, Flags::AmmoPouch));
    Interact(rig);
    EXPECT_TRUE(handle);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "holds no item"), 1);
}

// The holster is full and the player holds its rifle, so the pistol on the
// ground can only be swapped; the swap itself is the equipment's, recorded here.
class SwapTest : public ItemPickupTest {
protected:
    SwapTest() {
        // A swap needs something in hand to give up, so the holster's rifle is equipped here;
        // WithNothingHeldThereIsNoSwap takes it away again.
        rig.player->EquippedItem.Set(rig.inventory->GetContainerByName("Holster")->Slot(0)->Item());
        rig.player->SwapItems.SetTryer(GenericTryerDelegate<std::shared_ptr<SaveableItem>>::Keyed(
            &swapped, [this](std::shared_ptr<SaveableItem> item) {
                swapped = item;
                return true;
            }));
        pickup.GetSettings().SwapTime = 1.0f;
        pickup.RequiresSwap = true;  // what the interaction interface sets for this view
        // One frame for the view to settle on the pickup, so that tests can press interact
        // straight away.
        Frame();
    }

    std::shared_ptr<SaveableItem> swapped;
    // Member initialisers run in declaration order and before the constructor body: the rig first,
    // then the pickup, then the handle on it. The body uses all of them, so keep this order.
    PlayerRig rig = PlayerRig::Build({Recipe("Holster", Flags::Hotbar, 1, {ItemGenerator::Custom("Rifle")})});
    ItemPickup& pickup = Pickup("Pistol", 1, Flags::Hotbar);
    engine::Handle<ItemPickup> handle{&pickup};
};

TEST_F(SwapTest, HoldingPastTheSwapTimeSwaps) {
    // Copied before the swap, because the pickup is destroyed by it and could not be asked
    // afterwards.
    const auto pistol = pickup.Item();
    rig.PressInteract();
    // Quarter seconds add up exactly: 1 s is reached, not passed, after four frames.
    for (int frame = 0; frame < 4; ++frame) Frame(0.25f);
    EXPECT_EQ(pickup.InterractionProgress, 1.0f);
    EXPECT_EQ(swapped, nullptr);
    // The fifth frame brings the held time to 1.25 s, past the swap time of 1 s, and only then
    // does the swap happen.
    Frame(0.25f);
    EXPECT_EQ(swapped, pistol);
    EXPECT_FALSE(handle);
}

TEST_F(SwapTest, LettingGoEarlyResetsTheProgress) {
    rig.PressInteract();
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(pickup.InterractionProgress, 0.5f);
    rig.ReleaseInteract();
    // Read with no frame in between, so the release itself must clear the progress.
    EXPECT_EQ(pickup.InterractionProgress, 0.0f);
    Frame(0.25f);
    rig.PressInteract();
    Frame(0.25f);
    // One frame after the new press gives 0.25. Had the first hold been kept, it would be 0.75.
    EXPECT_EQ(pickup.InterractionProgress, 0.25f);
    EXPECT_EQ(swapped, nullptr);
    EXPECT_TRUE(handle);
}

TEST_F(SwapTest, WithNothingHeldThereIsNoSwap) {
    AddMessageList();
    rig.player->EquippedItem.Set(nullptr);
    rig.PressInteract();
    // Five frames make 1.25 s, the same hold that does swap when an item is in hand.
    for (int frame = 0; frame < 5; ++frame) Frame(0.25f);
    EXPECT_EQ(swapped, nullptr);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(Messages().empty());  // every try past the swap time says the inventory is full
}

TEST_F(ItemPickupTest, ATriggerPickupIsTakenOnceByAPlayerWalkingIn) {
    // The player starts 3 m away, well outside the trigger, so that the later move counts as
    // walking in.
    PlayerRig rig = PlayerRig::Build({Recipe("Pouch", Flags::AmmoPouch, 4)}, {0.0f, 0.0f, -3.0f});
    // A second collider on the player's object, on a body that follows it:
    // both enter the trigger in the same step.
    rig.root->AddComponent<engine::SphereCollider>().SetCenter({0.0f, 1.0f, 0.0f});
    rig.root->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    ItemPickup* pickup = nullptr;
    {
        engine::Runtime::Batch batch(runtime);
        engine::GameObject& object = engine::GameObject::Create("Rounds Pickup");
        object.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        ItemPickup::Settings settings;
        settings.Method = ItemPickup::PickUpMethod::TriggerBased;
        settings.Item = "Rounds";
        settings.ItemCount = 1;
        pickup = &object.AddComponent<ItemPickup>(InteractiveObject::Settings{}, std::move(settings));
    }
    // A pickup taken by touch must not also answer the interact button.
    EXPECT_FALSE(pickup->InteractionEnabled());
    // The test adds no collider to this object, so a sphere found here was made by the pickup
    // itself.
    auto* trigger = pickup->GetComponent<engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->Radius(), 0.5f);

    engine::Handle<ItemPickup> handle(pickup);
    // A frame with the player still outside comes first, so the move below is seen as an entry.
    runtime.Frame(0.02f);
    // Puts the player's sphere, centred 1 m above its feet, exactly on the trigger's centre.
    rig.root->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    runtime.Frame(0.02f);
    runtime.Frame(0.02f);
    EXPECT_FALSE(handle);
    // Two colliders entered but just one round was offered, so a count of 2 would mean the item
    // had been handed over twice.
    EXPECT_EQ(rig.inventory->GetItemCount("Rounds"), 1);
}

TEST_F(ItemPickupTest, APickupTakenTwiceBeforeItIsGoneIsTakenOnce) {
    PlayerRig rig = PlayerRig::Build({Recipe("Holster", Flags::Hotbar, 3)});
    ItemPickup& pickup = Pickup("Pistol", 1, Flags::Hotbar);
    // Two takers in one step (a trigger and an interaction, two colliders of the player).
    pickup.PickUp(*rig.player);
    // No frame runs between the calls, so the pickup object still exists here and has to know by
    // itself that it was already taken.
    pickup.PickUp(*rig.player);
    Frame();
    EXPECT_EQ(rig.inventory->GetItemCount("Pistol"), 1);
}

TEST(ItemPickupSounds, ImpactsAreLouderForHarderHitsWithinLimits) {
    struct Case {
        float relativeSqrSpeed;
        float factor;
    };
    // The soft and hard ends of the range, and one between.
    for (const Case c : {Case{10.0f, 0.3f}, Case{0.2f, 0.1f}, Case{1.0f, 0.2f}}) {
        // The argument is a squared speed: 10 stands for a speed of about 3.16. Factors rise from
        // 0.1 through 0.2 to 0.3, and the outer two are the limits.
        EXPECT_FLOAT_EQ(ItemPickup::CollideVolumeFactor(c.relativeSqrSpeed), c.factor) << c.relativeSqrSpeed;
    }
}

}  // namespace
}  // namespace Kestrel::testing
