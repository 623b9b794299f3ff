/*
 * Checks how a container decides whether to take an item, where the item lands, and how stacks
 * fill and drain. The tables build a fresh container or slot for each row, so no row inherits
 * state from the one before. Expected numbers lean on the definitions behind Make and Data: Rounds
 * stop at 10 to a stack, and Pistol does not stack. Stacking items enter as copies while a single
 * item enters as itself, which is why some tests compare pointers. The last two tests follow
 * change events from an item to its slot and on to the container.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "items/inventory/ItemContainer.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

using Flags = ItemContainerFlags;

// The check runs one way: extra flags in the mask do no harm, but a container flag missing from
// the mask refuses it. Swapping the two sides would still pass the two rows where both are equal;
// the other rows are there to catch that.
TEST(ItemContainerFlags, AContainerAnswersAMaskHoldingAllOfItsFlags) {
    struct Case {
        Flags container;
        Flags mask;
        bool matches;
        const char* why;
    };
    const Case cases[] = {
        {Flags::None, Flags::Storage, true, "no flags answer every mask"},
        {Flags::None, Flags::None, true, "no flags answer even the empty mask"},
        {Flags::Storage | Flags::Hotbar, Flags::Storage | Flags::Hotbar | Flags::Equipment, true, "a wider mask"},
        {Flags::Storage | Flags::Hotbar, Flags::Storage | Flags::Hotbar, true, "the exact mask"},
        {Flags::Storage | Flags::Hotbar, Flags::Storage, false, "a mask missing one of the flags"},
        {Flags::AmmoPouch, Flags::None, false, "the empty mask answers only flagless containers"},
    };
    for (const Case& c : cases) {
        ItemContainer container("Box", 1, c.container);
        EXPECT_EQ(container.Matches(c.mask), c.matches) << c.why;
    }
}

// An empty list sets no limit. Required properties must all be present: Rifle fails on Magazine
// plus FireMode because it lacks one of them.
TEST_F(ItemsTest, AcceptanceFollowsCategoriesExactlyAndRequiredProperties) {
    struct Case {
        std::vector<std::string> categories;
        std::vector<std::string> required;
        const char* item;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {{}, {}, "Rounds", true, "no rules accept anything"},
        {{"Ammo"}, {}, "Rounds", true, "a listed category"},
        {{"ammo"}, {}, "Rounds", false, "categories compare case-sensitively"},
        {{"Guns", "Heals"}, {}, "Rounds", false, "an unlisted category"},
        {{}, {"Magazine"}, "Pistol", true, "the required property is there"},
        {{}, {"Magazine", "FireMode"}, "Rifle", false, "one required property is missing"},
    };
    for (const Case& c : cases) {
        // Both slots start empty, so a refusal comes from the rules and not from lack of room.
        ItemContainer container("Box", 2, Flags::Storage, c.categories, c.required);
        EXPECT_EQ(container.AcceptsItemData(Data(c.item)), c.accepted) << c.why;
        EXPECT_EQ(container.AcceptsItem(*Make(c.item)), c.accepted) << c.why;
        // The add goes last because it changes the container; the two questions before it must
        // agree with what it really does.
        EXPECT_EQ(container.TryAddItem(Make(c.item)), c.accepted) << c.why;
    }
}

TEST_F(ItemsTest, AStackThatOnlyPartlyFitsTopsUpAndLeavesTheOfferAsItWas) {
    ItemContainer pouch("Pouch", 3, Flags::AmmoPouch);
    ASSERT_EQ(pouch.AddItemByName("Rounds", 8), 8);
    auto offered = Make("Rounds", 5);

    int taken = 0;
    // True means that something went in, not that everything did. The stack holds 8 of 10, so 2 of
    // the 5 are taken, and a caller has to read taken to learn that 3 stayed out.
    EXPECT_TRUE(pouch.TryAddItem(offered, &taken));
    EXPECT_EQ(taken, 2);
    // The offered item is not reduced by what was taken, so its count alone does not show that 2
    // went in.
    EXPECT_EQ(offered->CurrentInStack(), 5);
    EXPECT_EQ(pouch.Slot(0)->Item()->CurrentInStack(), 10);
    EXPECT_FALSE(pouch.Slot(1)->HasItem());
    EXPECT_EQ(pouch.IndexOfItem(offered.get()), -1);

    // A full stack is the most the container holds of an item this way.
    EXPECT_FALSE(pouch.TryAddItem(Make("Rounds", 5), &taken));
    // The count still held 2 from the call before, so this also shows that a refusal writes 0 to
    // it.
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(pouch.CountItem("Rounds"), 10);
}

TEST_F(ItemsTest, AStackGoesInAsCopiesOfItsValues) {
    ItemContainer pouch("Pouch", 2, Flags::AmmoPouch);
    auto offered = Make("Shells", 4);
    ASSERT_TRUE(pouch.TryAddItem(offered));
    const auto& placed = pouch.Slot(0)->Item();
    ASSERT_NE(placed, nullptr);
    // Compares pointers, not contents: whoever keeps the offered item holds a different object
    // from the one in the slot.
    EXPECT_NE(placed, offered);
    EXPECT_EQ(placed->CurrentInStack(), 4);
}

TEST_F(ItemsTest, ASingleItemGoesInItselfIntoTheSelectedSlotOrTheFirstEmptyOne) {
    struct Case {
        int selected;
        std::vector<int> occupied;
        int expectedSlot;
        const char* why;
    };
    // The selection is bounded to the slots when the item is added: with three slots, 7 becomes 2
    // and -3 becomes 0.
    const Case cases[] = {
        {1, {}, 1, "the selected slot when it is empty"},
        {7, {}, 2, "a selection past the end means the last slot"},
        {-3, {}, 0, "a negative selection means the first slot"},
        {1, {1}, 0, "an occupied selection falls back to the first empty slot"},
        {0, {0, 1}, 2, "skips every occupied slot"},
    };
    for (const Case& c : cases) {
        ItemContainer holster("Holster", 3, Flags::Hotbar);
        // Filling the slots directly keeps the setup independent of the placement rule being
        // tested.
        for (int index : c.occupied) holster.Slot(index)->SetItem(Make("Rifle"));
        holster.SelectedSlot = c.selected;
        auto pistol = Make("Pistol");
        int taken = 0;
        ASSERT_TRUE(holster.TryAddItem(pistol, &taken)) << c.why;
        // The lookup goes by address, so finding the pistol proves that the very object offered
        // was stored, not a copy.
        EXPECT_EQ(holster.IndexOfItem(pistol.get()), c.expectedSlot) << c.why;
        EXPECT_EQ(taken, 1) << c.why;
    }
}

TEST_F(ItemsTest, AFullContainerRefusesAndChangesNothing) {
    ItemContainer holster("Holster", 2, Flags::Hotbar);
    holster.Slot(0)->SetItem(Make("Rifle"));
    holster.Slot(1)->SetItem(Make("Rifle"));
    ASSERT_TRUE(holster.IsFull());
    EXPECT_FALSE(holster.TryAddItem(Make("Pistol")));
    EXPECT_EQ(holster.AddItemByName("Pistol", 1), 0);
    EXPECT_EQ(holster.CountItem("Rifle"), 2);
    // With no slots there is no empty one, so a container of size 0 counts as full.
    EXPECT_TRUE(ItemContainer("Nothing", 0, Flags::None).IsFull());
}

TEST_F(ItemsTest, StacksGrowUpToTheirSizeAndShrinkToEmpty) {
    struct Case {
        const char* item;
        int start;
        int add;
        int remove;
        int added;
        int removed;
        int left;  // -1: the slot was emptied
        const char* why;
    };
    // Each row uses either add or remove and leaves the other at 0, so the zero calls must change
    // nothing. For example, 8 plus 5 stops at 10 and reports 2 added.
    const Case cases[] = {
        {"Rounds", 3, 4, 0, 4, 0, 7, "room for all of it"},
        {"Rounds", 8, 5, 0, 2, 0, 10, "the stack stops at its size"},
        {"Pistol", 1, 3, 0, 0, 0, 1, "an item that does not stack takes nothing"},
        {"Rounds", 6, 0, 2, 0, 2, 4, "taking part of a stack"},
        {"Rounds", 6, 0, 6, 0, 6, -1, "taking the whole stack empties the slot"},
        {"Rounds", 6, 0, 9, 0, 6, -1, "taking more than there is takes what there is"},
    };
    for (const Case& c : cases) {
        ItemSlot slot;
        slot.SetItem(Make(c.item, c.start));
        EXPECT_EQ(slot.AddToStack(c.add), c.added) << c.why;
        EXPECT_EQ(slot.RemoveFromStack(c.remove), c.removed) << c.why;
        // HasItem is asked first because an emptied slot has no item whose count could be read.
        EXPECT_EQ(slot.HasItem() ? slot.Item()->CurrentInStack() : -1, c.left) << c.why;
    }
    ItemSlot empty;
    // Without an item there is no stack to grow, so adding to an empty slot cannot start one.
    EXPECT_EQ(empty.AddToStack(3), 0);
    EXPECT_EQ(empty.RemoveFromStack(3), 0);
}

TEST_F(ItemsTest, RemovingByNameTakesFromTheStacksInSlotOrder) {
    ItemContainer pouch("Pouch", 4, Flags::AmmoPouch);
    pouch.Slot(0)->SetItem(Make("Shells", 1));
    pouch.Slot(1)->SetItem(Make("Rounds", 2));
    pouch.Slot(2)->SetItem(Make("Shells", 9));
    pouch.Slot(3)->SetItem(Make("Rounds", 4));

    // Slot 1 gives its 2 and slot 3 gives 3 of its 4, leaving 1; the Shells in between are passed
    // over.
    EXPECT_EQ(pouch.RemoveItemsByName("Rounds", 5), 5);
    EXPECT_FALSE(pouch.Slot(1)->HasItem());
    EXPECT_EQ(pouch.Slot(3)->Item()->CurrentInStack(), 1);
    EXPECT_EQ(pouch.CountItem("Shells"), 10);
    // Removal is not all or nothing: it takes the 1 that is left and returns that.
    EXPECT_EQ(pouch.RemoveItemsByName("Rounds", 5), 1);
    EXPECT_EQ(pouch.RemoveItemsByName("Rounds", 5), 0);
}

TEST_F(ItemsTest, ASlotTellsOfItsItemsChangesUntilTheItemLeaves) {
    SendCounter sent;
    ItemSlot slot;
    slot.Changed.AddListener(Callback<ItemSlot&>::Keyed(&sent, [&](ItemSlot&) { sent.Count(); }));
    auto pistol = Make("Pistol");
    slot.SetItem(pistol);
    slot.SetItem(pistol);
    EXPECT_EQ(sent.count, 2);  // setting the same item again still tells

    pistol->GetProperty(ItemPropertyNames::Magazine)->AdjustFloat(-1.0f, 0.0f, 12.0f);
    pistol->SetCurrentInStack(1);
    // Two more than before: one for the property and one for the count, although the count was
    // already 1.
    EXPECT_EQ(sent.count, 4);

    slot.SetItem(Make("Rifle"));
    // The reset follows the swap, so whatever the swap itself sent is not counted. From here the
    // pistol lives on only through the local pointer, and a slot still listening to it would
    // report an item it no longer holds.
    sent.count = 0;
    pistol->GetProperty(ItemPropertyNames::Magazine)->AdjustFloat(-1.0f, 0.0f, 12.0f);
    pistol->SetCurrentInStack(1);
    EXPECT_EQ(sent.count, 0);
}

TEST_F(ItemsTest, AThrowingListenerDoesNotStopTheSlotOperation) {
    engine::LogCapture log;
    ItemContainer pouch("Pouch", 2, Flags::AmmoPouch);
    int later = 0;
    // This listener throws on each change it hears, yet the calls below must still return their
    // full counts: 6 go in, 4 come out, 2 remain.
    pouch.Changed.AddListener(Callback<ItemSlot&>::Keyed(&pouch, [](ItemSlot&) { throw std::runtime_error("boom"); }));
    pouch.Slot(0)->Changed.AddListener(Callback<ItemSlot&>::Keyed(&later, [&](ItemSlot&) { ++later; }));

    EXPECT_EQ(pouch.AddItemByName("Rounds", 6), 6);
    EXPECT_EQ(pouch.RemoveItemsByName("Rounds", 4), 4);
    EXPECT_EQ(pouch.CountItem("Rounds"), 2);
    // The slot's own listeners after the container's still ran every time.
    EXPECT_GT(later, 0);
    // The exception ends up in the log as an error instead of reaching the caller. How many times
    // it is logged is left open.
    EXPECT_GT(log.Count(engine::LogLevel::Error, "boom"), 0);
}

}  // namespace
}  // namespace Kestrel::testing
