#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

class SelectionTest : public EquipmentTest {
protected:
    // One key typed for one frame, as a keyboard would.
    void Type(engine::KeyCode key, const char* text) {
        engine::InputSystem& input = runtime.Module<engine::InputSystem>();
        input.InjectKeyDown(key);
        input.InjectText(text);
        Frame();
        input.InjectKeyUp(key);
        Advance(0.05f);
    }
    // A scroll pulse of `value` for `seconds`, then a rest long enough for the pause.
    void Scroll(float value, float seconds = 0.03f) {
        player->ScrollValue.Set(value);
        Advance(seconds);
        player->ScrollValue.Set(0.0f);
        Advance(0.4f);
    }
    int HeldSlot() const { return Holster().IndexOfItem(player->EquippedItem.Get().get()); }
};

TEST_F(SelectionTest, TheFirstSlotIsHeldAtStart) {
    BuildRig();
    Advance(0.1f);
    EXPECT_EQ(HeldSlot(), 0);
    EXPECT_EQ(handler->GetCorrespondingItem(), InSlot(0));
}

TEST_F(SelectionTest, DigitsSelectTheirSlotBoundedToTheHolster) {
    BuildRig();
    struct Case {
        engine::KeyCode key;
        const char* text;
        int slot;
        const char* why;
    };
    const Case cases[] = {
        {engine::KeyCode::Alpha4, "4", 3, "the fourth slot"},
        {engine::KeyCode::Alpha2, "2", 1, "the second"},
        {engine::KeyCode::Alpha0, "0", 0, "0 is bounded to the first slot"},
        {engine::KeyCode::Alpha9, "9", 3, "9 to the last"},
        {engine::KeyCode::A, "a", 3, "a letter selects nothing"},
    };
    for (const Case& c : cases) {
        Type(c.key, c.text);
        Advance(0.3f);
        EXPECT_EQ(HeldSlot(), c.slot) << c.why;
    }
}

TEST_F(SelectionTest, AKeyPressPausesTheNextSelection) {
    BuildRig();
    Type(engine::KeyCode::A, "a");
    Type(engine::KeyCode::Alpha2, "2");
    EXPECT_EQ(HeldSlot(), 0) << "within 0.3 s of the letter";
    Advance(0.3f);
    Type(engine::KeyCode::Alpha2, "2");
    EXPECT_EQ(HeldSlot(), 1);
}

TEST_F(SelectionTest, ScrollingStepsOverEmptySlotsBothWays) {
    BuildRig();
    Advance(0.1f);
    // Holster [pistol, rifle, empty, shotgun].
    std::vector<int> forward;
    for (int i = 0; i < 4; ++i) {
        Scroll(0.1f, 0.03f);
        forward.push_back(HeldSlot());
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 3, 0, 1}));
    Scroll(-0.1f, 0.03f);
    EXPECT_EQ(HeldSlot(), 0);
    Scroll(-0.1f, 0.03f);
    EXPECT_EQ(HeldSlot(), 3) << "backward from the first slot wraps past the empty one";
}

TEST_F(SelectionTest, ScrollNeedsAWholeStepAndAPulseHeldByAKeysPauseStillCounts) {
    BuildRig();
    Advance(0.1f);
    player->ScrollValue.Set(0.1f);
    Frame();
    Frame();
    player->ScrollValue.Set(0.0f);
    Advance(0.5f);
    EXPECT_EQ(HeldSlot(), 0) << "0.2 of a 0.3 step";
    // The switch key: a typed letter starts the pause while its pulse runs.
    runtime.Module<engine::InputSystem>().InjectKeyDown(engine::KeyCode::Q);
    runtime.Module<engine::InputSystem>().InjectText("q");
    input->SwitchWeapon();
    Frame();
    runtime.Module<engine::InputSystem>().InjectKeyUp(engine::KeyCode::Q);
    Advance(0.5f);
    EXPECT_EQ(HeldSlot(), 3) << "one step back, after the pause";
}

// The switch button's pulse outlasts the frames that make a step, and by how
// many depends on the frame rate; one tap is one step all the same.
TEST_F(SelectionTest, EachSwitchPulseStepsOnceAtEveryFrameRate) {
    struct Tap {
        int from;
        int to;
        const char* why;
    };
    struct Direction {
        float value;
        std::vector<Tap> taps;
    };
    // Holster [pistol, rifle, empty, shotgun]. Backward is the switch
    // button's own pulse; forward a pulse of the same length the other way.
    const Direction directions[] = {
        {PlayerInput_PC::kScrollPulseValue,
         {{0, 3, "back from the first slot wraps to the last"}, {3, 1, "back over the empty slot"}, {1, 0, "back one"}}},
        {-PlayerInput_PC::kScrollPulseValue,
         {{0, 1, "forward one"}, {1, 3, "forward over the empty slot"}, {3, 0, "forward from the last wraps to the first"}}},
    };
    const auto run = [](float frame, float seconds) {
        for (float t = 0.0f; t < seconds; t += frame) engine::Runtime::Current().Frame(frame);
    };
    // Two laps: a pulse's remainder carries over to the next tap. A tap that
    // goes wrong ends its lap, since every later one starts from elsewhere.
    const auto laps = [&](float frame, const Direction& direction) {
        for (int lap = 0; lap < 2; ++lap) {
            for (const Tap& tap : direction.taps) {
                ASSERT_EQ(HeldSlot(), tap.from) << tap.why << ", lap " << lap;
                if (direction.value < 0.0f) {
                    input->SwitchWeapon();
                    run(frame, 0.6f);
                } else {
                    player->ScrollValue.Set(direction.value);
                    run(frame, PlayerInput_PC::kScrollPulseDuration);
                    player->ScrollValue.Set(0.0f);
                    run(frame, 0.6f - PlayerInput_PC::kScrollPulseDuration);
                }
                ASSERT_EQ(HeldSlot(), tap.to) << tap.why << ", lap " << lap;
            }
        }
    };
    for (const float frame : {0.01f, 1.0f / 60.0f, 1.0f / 30.0f}) {
        for (const Direction& direction : directions) {
            SCOPED_TRACE(::testing::Message() << "frames of " << frame << " s, pulses of " << direction.value);
            BuildRig();
            Advance(0.1f);
            laps(frame, direction);
        }
    }
}

TEST_F(SelectionTest, AChangeOfTheHolsterSelectsThatSlot) {
    BuildRig();
    Advance(0.1f);
    auto rifle = std::make_shared<SaveableItem>(*ItemDatabase::GetDefault()->GetItem("Rifle"), 1);
    Holster().Slot(2)->SetItem(rifle);
    Advance(0.8f);
    EXPECT_EQ(player->EquippedItem.Get(), rifle) << "the slot a gun came into";
    Holster().Slot(2)->SetItem(nullptr);
    Frame();
    EXPECT_EQ(player->EquippedItem.Get(), nullptr) << "the selected slot emptied: nothing held, at once";
}

TEST_F(SelectionTest, NothingIsSelectedWhileHealing) {
    BuildRig();
    Advance(0.1f);
    player->Healing.ForceStart();
    Type(engine::KeyCode::Alpha2, "2");
    Scroll(0.3f);
    EXPECT_EQ(HeldSlot(), 0);
}

}  // namespace
}  // namespace Kestrel::testing
