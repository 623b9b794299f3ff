/*
 * Tests the views that show an item container, one per slot, made from a template. Changes to an
 * item flow from the container slot to its view, which redraws itself, and on to listeners of the
 * container interface. Pointer events flow from a view to that interface and to a SlotGroup, which
 * selects the released slot. The tests call the pointer handlers directly, so the order of those
 * calls stands in for a real event sequence. Views has to be called before Bind, which connects
 * the views to the player's container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/inventory/ItemContainer.h"
#include "tests/ui/HudTestKit.h"
#include "ui/slots/ItemContainerInterface.h"
#include "ui/slots/ItemSlotInterface.h"
#include "ui/slots/SlotGroup.h"

namespace Kestrel::UserInterface {
namespace {

// Three different greys, so a tint tells which state was last applied.
const engine::Color kNormal{0.2f, 0.2f, 0.2f, 1.0f};
const engine::Color kHighlighted{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color kPressed{0.9f, 0.9f, 0.9f, 1.0f};

// One slot view: a tinted background, an icon and a stack count.
engine::TemplateRef SlotView() {
    // The function builds one view under the root it is given and runs for each view made from the
    // template, so no two views share an icon or a text.
    return std::make_shared<engine::Template>("Slot", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Image>();
        engine::GameObject& icon = engine::GameObject::Create("Icon", &root.GetTransform());
        icon.AddComponent<engine::RectTransform>();
        engine::GameObject& stack = engine::GameObject::Create("Stack", &root.GetTransform());
        stack.AddComponent<engine::RectTransform>();
        ItemSlotInterface::Settings settings;
        settings.Icon = &icon.AddComponent<engine::Image>();
        settings.Stack = &stack.AddComponent<engine::Text>();
        auto& view = root.AddComponent<ItemSlotInterface>(settings);
        view.GetTransition() = {kNormal, kHighlighted, kPressed, 0.0f};
    });
}

class SlotViewsTest : public Testing::InventoryHudTest {
protected:
    // The new object is both the home of the interface and the parent of its slot views. The
    // default name matches the fixture's container; a null template gives an interface that cannot
    // make views.
    ItemContainerInterface& Views(engine::TemplateRef slotTemplate = SlotView(), const char* name = "Pouch") {
        engine::GameObject& object = Child("Views");
        ItemContainerInterface::Settings settings;
        settings.Views.SlotTemplate = std::move(slotTemplate);
        settings.Views.SlotsParent = object.GetComponent<engine::RectTransform>();
        settings.ContainerName = name;
        return object.AddComponent<ItemContainerInterface>(settings);
    }
    ItemContainer& Pouch() { return *m_Inventory->GetContainerByName("Pouch"); }
    // Read straight after a handler call with no frame between, so a new tint has to apply at
    // once.
    static engine::Color Tint(ItemSlotInterface& view) { return view.GetGraphic()->Tint(); }
    // Sets the object under the pointer and leaves the rest of the event at its defaults. Pass the
    // view's own object for a release over it and another one for a release elsewhere.
    engine::PointerEventData Pointer(engine::GameObject* over) {
        engine::PointerEventData data;
        data.current = engine::Handle<engine::GameObject>(over);
        return data;
    }

    // Runs while the fixture is constructed, after its base class, so the six-slot inventory
    // exists before a test body starts.
    Inventory* m_Inventory = &AddInventory({Kestrel::testing::Recipe("Pouch", ItemContainerFlags::AmmoPouch, 6)});
};

TEST_F(SlotViewsTest, APlayerContainerGetsOneBoundViewPerSlotInOrder) {
    ItemContainerInterface& views = Views();
    Bind();
    ASSERT_EQ(views.Slots().size(), 6u);
    // Set after binding, so the view must follow a later change in its slot, not just copy what
    // was there at the start.
    Pouch().Slot(3)->SetItem(Make("Rounds", 5));
    for (int i = 0; i < 6; ++i) {
        ItemSlotInterface& view = *views.Slots()[static_cast<size_t>(i)];
        EXPECT_EQ(view.GetItemSlot(), Pouch().Slot(i)) << i;
        EXPECT_EQ(view.HasItem(), i == 3) << i;
        EXPECT_EQ(view.GetSettings().Icon->IsEnabled(), i == 3) << i;
    }
    EXPECT_EQ(views.GetItemContainer(), &Pouch());
}

TEST_F(SlotViewsTest, TheCountShowsOnlyForAStackAboveOne) {
    ItemContainerInterface& views = Views();
    Bind();
    ItemSlotInterface& view = *views.Slots()[0];
    int refreshes = 0;
    // Added after Bind, so redraws made during binding are not counted. Placing the item is the
    // first refresh and raising its stack from 1 to 5 is the second.
    views.SlotInterfaceRefresh.AddListener(Callback<ItemSlotInterface&>::Keyed(this, [&](ItemSlotInterface&) { ++refreshes; }));
    Pouch().Slot(0)->SetItem(Make("Rounds", 1));
    EXPECT_FALSE(view.GetSettings().Stack->IsEnabled());
    Pouch().Slot(0)->Item()->SetCurrentInStack(5);
    EXPECT_TRUE(view.GetSettings().Stack->IsEnabled());
    EXPECT_EQ(view.GetSettings().Stack->GetText(), "x5");
    EXPECT_EQ(refreshes, 2) << "every redraw is relayed by the container";
}

TEST_F(SlotViewsTest, WithoutATemplateNothingIsBound) {
    // The container named Pouch exists, so the missing template alone is what keeps the interface
    // from taking it.
    ItemContainerInterface& views = Views(nullptr);
    Bind();
    EXPECT_TRUE(views.Slots().empty());
    EXPECT_EQ(views.GetItemContainer(), nullptr);
}

TEST_F(SlotViewsTest, GeneratingAgainReplacesTheViews) {
    ItemContainerInterface& views = Views();
    Bind();
    // A handle and not a plain pointer, because it turns false once its object is destroyed and
    // can still be followed until then.
    const engine::Handle<ItemSlotInterface> first = views.Slots()[0];
    // Two views for a container of six: the count passed in decides, not the container's size.
    ASSERT_TRUE(views.GenerateSlots(2));
    EXPECT_EQ(views.Slots().size(), 2u);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the old view is gone at once";
    Frames(1);
    EXPECT_FALSE(first) << "and destroyed by the frame's end";
}

TEST_F(SlotViewsTest, PressDragOffAndReleaseElsewhere) {
    ItemContainerInterface& views = Views();
    Bind();
    Frames(1);
    ItemSlotInterface& view = *views.Slots()[0];
    std::vector<SlotState> states;
    // This listens on the view itself, while the three counters below listen on the container
    // interface and so check that it passes the view's events on.
    view.StateChanged.AddListener(Callback<SlotState>::Keyed(this, [&](SlotState s) { states.push_back(s); }));
    int downs = 0, ups = 0, drags = 0;
    views.SlotPointerDown.AddListener(
        Callback<ItemSlotInterface&, engine::PointerEventData&>::Keyed(this, [&](auto&, auto&) { ++downs; }));
    views.SlotPointerUp.AddListener(
        Callback<ItemSlotInterface&, engine::PointerEventData&>::Keyed(this, [&](auto&, auto&) { ++ups; }));
    views.SlotDrag.AddListener(
        Callback<engine::PointerEventData&, ItemSlotInterface&>::Keyed(this, [&](auto&, auto&) { ++drags; }));

    auto over = Pointer(&view.GetGameObject());
    auto elsewhere = Pointer(&m_CanvasObject);
    view.OnPointerEnter(over);
    view.OnPointerDown(over);
    EXPECT_EQ(Tint(view), kPressed);
    // The begin, move and end of this drag must together give a single SlotDrag message.
    view.OnBeginDrag(over);
    view.OnDrag(over);
    view.OnPointerExit(elsewhere);
    EXPECT_EQ(view.State(), SlotState::Pressed) << "still pressed outside";
    view.OnPointerUp(elsewhere);
    view.OnEndDrag(elsewhere);
    EXPECT_EQ(view.State(), SlotState::Normal);
    EXPECT_EQ(Tint(view), kNormal);
    // Entering gives Highlighted and pressing gives Pressed. The second Pressed shows that a
    // message can be sent without a change of state, and the release elsewhere ends in Normal.
    EXPECT_EQ(states, (std::vector<SlotState>{SlotState::Highlighted, SlotState::Pressed, SlotState::Pressed,
                                              SlotState::Normal}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(drags, 1);

    // A second press without leaving the slot. The same release now ends in Highlighted, since the
    // pointer is still over the view.
    view.OnPointerEnter(over);
    view.OnPointerDown(over);
    view.OnPointerUp(over);
    EXPECT_EQ(view.State(), SlotState::Highlighted) << "released over itself";
    // The stack text takes the highlight colour with the state.
    EXPECT_EQ(view.GetSettings().Stack->GetColor(), view.GetSettings().HighlightStackColor);
}

TEST_F(SlotViewsTest, ASelectedSlotKeepsTheHighlightedTint) {
    ItemContainerInterface& views = Views();
    Bind();
    Frames(1);
    ItemSlotInterface& view = *views.Slots()[1];
    auto over = Pointer(&view.GetGameObject());
    // Selection and state are tracked apart: from here the tint stays highlighted while State()
    // still follows the pointer, and only Deselect lets the tint follow the state again.
    view.Select();
    EXPECT_EQ(Tint(view), kHighlighted);
    view.OnPointerEnter(over);
    view.OnPointerDown(over);
    EXPECT_EQ(view.State(), SlotState::Pressed);
    EXPECT_EQ(Tint(view), kHighlighted) << "selected overrides the pressed tint";
    view.OnPointerUp(over);
    view.Deselect();
    EXPECT_EQ(view.State(), SlotState::Highlighted) << "the pointer is still inside";
    view.OnPointerExit(over);
    EXPECT_EQ(Tint(view), kNormal);
}

TEST_F(SlotViewsTest, TheContainersSelectionIgnoresIndexesPastTheEnd) {
    ItemContainerInterface& views = Views();
    Bind();
    views.SelectSlot(2);
    EXPECT_EQ(views.SelectedSlot(), views.Slots()[2].Get());
    // Six views have indexes 0 to 5, so 6 is the first one past the end. A bad index on either
    // side must keep slot 2 selected, not clear the selection.
    views.SelectSlot(6);
    views.SelectSlot(-1);
    EXPECT_EQ(views.SelectedSlot(), views.Slots()[2].Get());
    // Selecting by view instead of by index; the previous slot must be deselected in the same
    // step.
    views.SelectSlot(*views.Slots()[4]);
    EXPECT_TRUE(views.Slots()[4]->IsSelected());
    EXPECT_FALSE(views.Slots()[2]->IsSelected());
    views.DeselectAll();
    EXPECT_EQ(views.SelectedSlot(), nullptr);
}

TEST_F(SlotViewsTest, AGroupSelectsTheReleasedSlotAndMovesItsFrame) {
    ItemContainerInterface& views = Views();
    engine::GameObject& frame = Child("Frame");
    // Starts inactive, so finding it active later proves that the group switched it on.
    frame.SetActive(false);
    SlotGroup::Settings settings;
    // The group receives its slots through SetSlots after Bind, so it must not look for children
    // by itself.
    settings.FindChildrenAtStart = false;
    settings.SelectionFrame = frame.GetComponent<engine::RectTransform>();
    SlotGroup& group = views.GetGameObject().AddComponent<SlotGroup>(settings);
    Bind();
    std::vector<Slot*> slots;
    for (const auto& view : views.Slots()) slots.push_back(view.Get());
    group.SetSlots(slots);
    int selections = 0;
    group.SlotSelected.AddListener(Callback<Slot&>::Keyed(this, [&](Slot&) { ++selections; }));

    ItemSlotInterface& second = *views.Slots()[1];
    auto over = Pointer(&second.GetGameObject());
    // Pressed and released without a pointer enter first; the group must select the slot all the
    // same.
    second.OnPointerDown(over);
    second.OnPointerUp(over);
    EXPECT_EQ(group.SelectedSlot(), &second);
    // The pressed slot is still remembered after the release.
    EXPECT_EQ(group.PressedSlot(), &second);
    EXPECT_TRUE(frame.ActiveSelf());
    // The frame moves by becoming a child of the selected slot.
    EXPECT_EQ(frame.GetTransform().Parent(), &second.GetTransform());
    group.SelectSlot(second);
    // One message comes from the release and one from the direct call.
    EXPECT_EQ(selections, 2) << "selecting the selected slot again sends again";
    EXPECT_TRUE(second.IsSelected());
}

TEST_F(SlotViewsTest, AViewAsksForItsSlotOnlyWhenBound) {
    // Added on its own, outside a container interface and without Bind, so the queries must answer
    // with nothing instead of following a missing slot.
    ItemSlotInterface& loose = Add<ItemSlotInterface>("Loose");
    EXPECT_EQ(loose.GetItemSlot(), nullptr);
    EXPECT_FALSE(loose.HasItem());
    EXPECT_EQ(loose.Item(), nullptr);
}

}  // namespace
}  // namespace Kestrel::UserInterface
