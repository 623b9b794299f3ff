/*
 * Tests the item wheel from look direction to equipped item. While Tab is held the wheel is open,
 * the look axes pick a sector and that sector's slot is highlighted; letting go closes the wheel
 * and equips whatever the slot holds, or no item if it is empty. AxisFeeder supplies the axes
 * during a frame, and the fixture's equip handler records the requests in m_Equipped. Time has to
 * be run between steps, because a close is refused until a short gap after opening has passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemPropertyNames.h"
#include "tests/ui/HudTestKit.h"
#include "ui/Panel.h"
#include "ui/wheel/ItemWheel.h"
#include "ui/wheel/UI_WheelSlot.h"

namespace Kestrel::UserInterface {
namespace {

// With 8 slots a sector is 45 degrees wide, 22.5 to either side of its slot. So 22 still belongs
// to slot 0 and 23 to slot 7, while 337 belongs to slot 1 and 338 wraps round to slot 0.
TEST(ItemWheelSectorTest, EachSectorIsCentredOnItsSlotAndUpWrapsToZero) {
    // Clockwise degrees from straight up; slot k sits k x 45 degrees counter-clockwise.
    const struct {
        float clockwise;
        int slot;
    } rows[] = {
        {0.0f, 0},   {22.0f, 0},  {23.0f, 7},  {45.0f, 7},  {90.0f, 6},  {135.0f, 5}, {180.0f, 4},
        {225.0f, 3}, {270.0f, 2}, {315.0f, 1}, {337.0f, 1}, {338.0f, 0}, {359.9f, 0},
    };
    for (const auto& row : rows) EXPECT_EQ(ItemWheel::SectorOf(row.clockwise, 8), row.slot) << row.clockwise;
    EXPECT_EQ(ItemWheel::SectorOf(10.0f, 0), -1) << "a wheel without slots points at none";
}

// Feeds the look axes inside the frame, before the wheel reads them (the feeds are cleared as a frame starts).
class AxisFeeder final : public engine::Behaviour {
public:
    engine::Vector2 value;

protected:
    void Update() override {
        // Zero stands for no input. Nothing is fed then, so the axes stay cleared for the frame
        // instead of pointing somewhere.
        if (value == engine::Vector2{0.0f, 0.0f}) return;
        engine::Input::System().FeedAxis("LookX", value.x);
        engine::Input::System().FeedAxis("LookY", value.y);
    }
};

class ItemWheelTest : public Testing::InventoryHudTest {
protected:
    void SetUp() override {
        m_Feeder = &engine::GameObject::Create("Feeder").AddComponent<AxisFeeder>();
        m_Inventory = &AddInventory({Kestrel::testing::Recipe("Wheel", ItemContainerFlags::Hotbar, 8)});
        {
            // The batch spans the building of the whole wheel and ends with this scope, before the
            // equip handler is set and Bind runs.
            engine::Runtime::Batch batch(m_Runtime);
            engine::GameObject& object = Child("Wheel");
            ItemWheel::Settings settings;
            settings.Panel = &object.AddComponent<Panel>();
            settings.ContainerName = "Wheel";
            settings.ItemNameText = &Child("Name", &object).AddComponent<engine::Text>();
            settings.DescriptionText = &Child("Description", &object).AddComponent<engine::Text>();
            // Indexing the component pointer with 0 and taking the address gives the same pointer
            // back.
            settings.WheelArrow = &Child("Arrow", &object).GetComponent<engine::RectTransform>()[0];
            for (int i = 0; i < 8; ++i) {
                engine::GameObject& slot = Child("Slot", &object);
                ItemSlotInterface::Settings view;
                view.Icon = &Child("Icon", &slot).AddComponent<engine::Image>();
                UI_WheelSlot::WheelSettings wheel;
                wheel.SelectionGraphic = &Child("Frame", &slot).AddComponent<engine::Image>();
                slot.AddComponent<UI_WheelSlot>(view, wheel);
            }
            // Added after its eight slots exist. The settings hold no slot list, so the wheel has
            // to gather the slots itself.
            m_Wheel = &object.AddComponent<ItemWheel>(settings);
        }
        // Accepts every request and records it, null included, because an empty slot is equipped
        // as a null item.
        m_Player.EquipItem.SetTryer(GenericTryerDelegate<std::shared_ptr<SaveableItem>, bool>::Keyed(
            this, [this](std::shared_ptr<SaveableItem> item, bool) {
                m_Equipped.push_back(item);
                return true;
            }));
        Bind();
        Frames(1);
    }
    ItemContainer& Container() { return *m_Inventory->GetContainerByName("Wheel"); }
    // Injects the key change and nothing more; the caller must run frames for the wheel to react.
    void Hold(bool held) {
        if (held) {
            Input().InjectKeyDown(engine::KeyCode::Tab);
        } else {
            Input().InjectKeyUp(engine::KeyCode::Tab);
        }
    }
    // Points the look axes along `degrees` counter-clockwise from the right for some frames.
    void Point(float degrees, int frames = 30) {
        // This angle runs counter-clockwise from the right, while SectorOf takes one clockwise
        // from up, so clockwise = 90 - degrees. For example 180 gives -90, the same as 270, which
        // is slot 2.
        const float r = degrees * engine::Mathf::Deg2Rad;
        m_Feeder->value = {std::cos(r), std::sin(r)};
        Frames(frames);
        // Stops the feed, so frames run after Point carry no look input.
        m_Feeder->value = {};
    }
    // The slot number is used as an index without a check, so it must be from 0 to 7.
    bool FrameShown(int slot) {
        return m_Wheel->WheelSlots()[static_cast<size_t>(slot)]->GetWheelSettings().SelectionGraphic->IsEnabled();
    }

    AxisFeeder* m_Feeder = nullptr;
    Inventory* m_Inventory = nullptr;
    ItemWheel* m_Wheel = nullptr;
    std::vector<std::shared_ptr<SaveableItem>> m_Equipped;
};

TEST_F(ItemWheelTest, PointingChoosesTheSlotOnThatSide) {
    Hold(true);
    Frames(1);
    ASSERT_TRUE(m_Wheel->IsOpen());
    EXPECT_TRUE(m_Player.ViewLocked.Get());
    Frames(1);
    EXPECT_EQ(m_Wheel->HighlightedSlot(), 0) << "before any pointer input: straight up";
    const struct {
        float degrees;
        int slot;
    } rows[] = {{180.0f, 2}, {270.0f, 4}, {0.0f, 6}, {90.0f, 0}, {135.0f, 1}};
    for (const auto& row : rows) {
        Point(row.degrees, 90);
        EXPECT_EQ(m_Wheel->HighlightedSlot(), row.slot) << row.degrees;
        EXPECT_TRUE(FrameShown(row.slot)) << row.degrees;
    }
    // The last row pointed at 135 degrees, which is slot 1, and Point has since stopped the feed.
    // These ten frames have no input, and the highlight must not fall back to slot 0.
    Frames(10);
    EXPECT_EQ(m_Wheel->HighlightedSlot(), 1) << "the last direction stays when the input stops";
}

TEST_F(ItemWheelTest, ClosingEquipsThePointedItemAndAnEmptySlotEquipsNone) {
    auto rifle = Make("Rifle");
    Container().Slot(2)->SetItem(rifle);
    ASSERT_EQ(m_Equipped.size(), 1u) << "an item landing in a wheel slot is equipped at once";
    EXPECT_EQ(m_Wheel->EquippedSlot(), 2);
    rifle->GetProperty(ItemPropertyNames::Magazine)->SetValue(ItemProperty::Float(29.0f));
    EXPECT_EQ(m_Equipped.size(), 1u) << "a change of the item's own values is no new item";
    // Drops the request made when the rifle landed in its slot, so the next count covers the close
    // alone.
    m_Equipped.clear();

    Hold(true);
    // The frames run inside Point open the wheel as well as turn it, so no separate frame is
    // needed after the key press.
    Point(180.0f);
    EXPECT_EQ(m_Wheel->GetSettings().ItemNameText->GetText(), "Rifle");
    Hold(false);
    Run(0.3f);
    EXPECT_FALSE(m_Wheel->IsOpen());
    EXPECT_FALSE(m_Player.ViewLocked.Get());
    ASSERT_EQ(m_Equipped.size(), 1u);
    EXPECT_EQ(m_Equipped[0], rifle);
    EXPECT_EQ(Container().SelectedSlot, 2);

    Hold(true);
    Run(0.3f);
    Point(270.0f);
    EXPECT_EQ(m_Wheel->GetSettings().ItemNameText->GetText(), ItemWheel::EmptySlotText);
    Hold(false);
    Run(0.3f);
    // The first entry is the rifle from the earlier close; the second is the null request for
    // empty slot 4, which 270 degrees points at.
    ASSERT_EQ(m_Equipped.size(), 2u);
    EXPECT_EQ(m_Equipped[1], nullptr);
    EXPECT_EQ(m_Wheel->EquippedSlot(), -1) << "the previous slot loses its equipped mark";
    EXPECT_FALSE(FrameShown(2));
}

// The release comes one frame after opening, while a close is still refused. No further input
// follows, so the later close proves that the refused request is tried again and not lost.
TEST_F(ItemWheelTest, AKeyReleasedWithinTheGapClosesOnceItHasPassed) {
    Hold(true);
    Frames(1);
    Hold(false);
    Frames(2);
    EXPECT_TRUE(m_Wheel->IsOpen()) << "within the gap the close is refused";
    Run(0.3f);
    EXPECT_FALSE(m_Wheel->IsOpen());
}

TEST_F(ItemWheelTest, AimingOrHealingRefusesTheOpenUntilItEnds) {
    m_Player.Aim.ForceStart();
    // Tab goes down once and stays down for the whole test, so the opening at the end cannot come
    // from a new press.
    Hold(true);
    Frames(3);
    EXPECT_FALSE(m_Wheel->IsOpen());
    EXPECT_FALSE(m_Player.ViewLocked.Get());
    // Aiming ends and healing starts with no frame between them, so the held key gets no free
    // frame in which to open the wheel.
    m_Player.Aim.ForceStop();
    m_Player.Healing.ForceStart();
    Frames(3);
    EXPECT_FALSE(m_Wheel->IsOpen());
    m_Player.Healing.ForceStop();
    Frames(1);
    EXPECT_TRUE(m_Wheel->IsOpen()) << "the held key opens it as soon as the state ends";
}

// Slot 0 sits at the top, 255 units from the centre. Slot 2 is 2 x 45 = 90 degrees
// counter-clockwise from it, which puts it at (-255, 0). The tolerance covers rounding in the
// float sine and cosine.
TEST_F(ItemWheelTest, ArrangingPutsSlotZeroOnTopAndTurnsCounterClockwise) {
    m_Wheel->ArrangeSlots();
    const auto& slots = m_Wheel->WheelSlots();
    const engine::Vector2 top = slots[0]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    const engine::Vector2 left = slots[2]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(top.x, 0.0f, 1e-3f);
    EXPECT_NEAR(top.y, 255.0f, 1e-3f);
    EXPECT_NEAR(left.x, -255.0f, 1e-3f);
    EXPECT_NEAR(left.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Kestrel::UserInterface
