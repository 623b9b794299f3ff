/*
 * Drives PlayerInput_PC through its button operations and checks what reaches the Player: use
 * attempts, move and look input, activities and short pulses. InputRig builds the scene, and its
 * tryers write a letter for each use attempt, so the work of a frame reads as a short string such
 * as "oc". A shoot press shows its effect in the next frame that runs, whereas calls such as
 * DropItem, Aim and Crouch are checked straight after they return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entity/Player.h"
#include "core/input/PlayerInputButtons.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenButton.h"

namespace Kestrel::testing {
namespace {

// Feeds the look axes during the frame; created before the input, so it runs first.
class AxisFeeder : public engine::Behaviour {
public:
    engine::Vector2 value;

protected:
    void Update() override {
        engine::Input::System().FeedAxis(PlayerInput_PC::kLookAxisHorizontal, value.x);
        engine::Input::System().FeedAxis(PlayerInput_PC::kLookAxisVertical, value.y);
    }
};

// The player with its input. The use attempts record what was tried in each
// frame: 'o' for a single use, 'c' for a continuous one.
struct InputRig {
    // 1/64 s frames: the retry window of 0.1 s holds the 6 frames after the press.
    static constexpr float kFrame = 1.0f / 64.0f;

    InputRig() {
        // Both tryers capture this, so a rig must stay where it was built. acceptUseOnce is read
        // at each attempt, which lets a test change it after construction.
        player.UseOnce.SetTryer(TryerDelegate::Keyed(this, [this] {
            tried += 'o';
            return acceptUseOnce;
        }));
        player.UseContinuously.SetTryer(TryerDelegate::Keyed(this, [this] {
            tried += 'c';
            return true;
        }));
        // One frame passes before a test gets the rig, so buttons are pressed on components that
        // have already been through an update.
        runtime.Frame(kFrame);
    }

    // What each of `count` frames tried.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            // Cleared before the frame, so each string holds the attempts of that frame alone and
            // nothing left from earlier calls.
            tried.clear();
            runtime.Frame(kFrame);
            frames.push_back(tried);
        }
        return frames;
    }

    std::string tried;
    bool acceptUseOnce = true;
    // The order of these members matters, since each is built from those above it: the runtime
    // comes before any object, and the feeder before the input, so that the axes are fed before
    // the input reads them. The tried string and the flag come first because the tryers use them.
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Player");
    AxisFeeder& feeder = object.AddComponent<AxisFeeder>();
    Player& player = object.AddComponent<Player>();
    PlayerInput_PC& input = object.AddComponent<PlayerInput_PC>();
};

// Each expected list covers nine frames, starting with the press. The sixth frame after it is at
// 6/64 = 0.094 s, inside the 0.1 s window, and the seventh at 7/64 = 0.109 s, outside it. So the
// first case reads "oo", six times "o", then "c" for as long as the button is held.
TEST(PlayerInputShootTest, ARefusedPressIsRetriedForATenthOfASecondOnlyWhenTheItemCanStillFire) {
    // NoQuery leaves the retry query unset, which has to give the same result as CannotFire. The
    // other two install a query with a fixed answer.
    enum class Item { NoQuery, CannotFire, CanFire };
    struct Case {
        const char* name;
        bool accepted;
        Item item;
        int releaseAfter;  // frames; 0 keeps the button down
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The press and its retry share the press frame, then single uses until the window closes.
        {"refused, rounds left, repeats while held", false, Item::CanFire, 0,
         {"oo", "o", "o", "o", "o", "o", "o", "c", "c"}},
        // An empty magazine or a non-repeating item answers no: straight to continuous use.
        {"refused, the item cannot fire", false, Item::CannotFire, 0,
         {"oc", "c", "c", "c", "c", "c", "c", "c", "c"}},
        {"refused, nothing tells whether the item can fire", false, Item::NoQuery, 0,
         {"oc", "c", "c", "c", "c", "c", "c", "c", "c"}},
        // A use that went ahead needs no retry.
        {"accepted", true, Item::CanFire, 0, {"oc", "c", "c", "c", "c", "c", "c", "c", "c"}},
        // Lifting the finger ends the retries at once.
        {"refused, released during the window", false, Item::CanFire, 2, {"oo", "o", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        rig.acceptUseOnce = c.accepted;
        if (c.item != Item::NoQuery) {
            const bool canFire = c.item == Item::CanFire;
            rig.input.SetRetryQuery([canFire](const engine::Handle<EquipmentItem>&) { return canFire; });
        }
        rig.input.ShootButtonDown();
        // With releaseAfter at 0 this runs no frame and the loop below covers all nine. With 2,
        // two frames run, the button goes up, and the loop adds the other seven.
        std::vector<std::string> frames = rig.Frames(c.releaseAfter);
        if (c.releaseAfter > 0) rig.input.ShootingButtonUp();
        for (std::string& tried : rig.Frames(static_cast<int>(c.expected.size()) - c.releaseAfter)) {
            frames.push_back(tried);
        }
        EXPECT_EQ(frames, c.expected);
    }
}

TEST(PlayerInputFrameTest, WhilePausedOrViewLockedTheInputsAreZeroAndAPressWaits) {
    struct Case {
        const char* name;
        bool paused;
        bool viewLocked;
    };
    const Case cases[] = {
        {"paused", true, false},
        {"view locked by the item wheel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        rig.feeder.value = {0.3f, -0.2f};
        // Start from non-zero inputs, so the zeros expected below must have been written by the
        // input during the blocked frames.
        rig.player.MoveInput.Set({0.5f, 0.5f});
        if (c.paused) rig.player.Pause.ForceStart();
        rig.player.ViewLocked.Set(c.viewLocked);
        rig.input.ShootButtonDown();
        EXPECT_EQ(rig.Frames(2), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(rig.player.MoveInput.Get(), engine::Vector2::Zero());
        EXPECT_EQ(rig.player.LookInput.Get(), engine::Vector2::Zero());

        // Both blocks are lifted whichever one the case used; lifting the one that was not set
        // changes nothing.
        rig.player.Pause.ForceStop();
        rig.player.ViewLocked.Set(false);
        // The button was never released, so this frame shows the waiting press as 'o' and the hold
        // as 'c'.
        EXPECT_EQ(rig.Frames(1), (std::vector<std::string>{"oc"})) << "the press is handled on the first free frame";
        // Passed on as the axes read, unscaled.
        EXPECT_EQ(rig.player.LookInput.Get(), engine::Vector2(0.3f, -0.2f));
    }
}

TEST(PlayerInputButtonsTest, DroppingIsRefusedDuringAReloadOrWhileHealing) {
    struct Case {
        const char* name;
        bool reloading;
        bool healing;
        bool drops;
    };
    const Case cases[] = {
        {"idle", false, false, true},
        {"reloading", true, false, false},
        {"healing", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        int drops = 0;
        rig.input.SetItemDropper([&drops](Player&) { ++drops; });
        if (c.reloading) rig.player.Reload.ForceStart();
        if (c.healing) rig.player.Healing.ForceStart();
        // No frame is run before the check: the drop happens, or is refused, within this call.
        rig.input.DropItem();
        EXPECT_EQ(drops, c.drops ? 1 : 0);
    }
}

TEST(PlayerInputButtonsTest, AimAndCrouchAskOnlyForTheChangeTheStateAllows) {
    InputRig rig;
    int aimAsks = 0;
    // The increment makes the comparison true on each call, so one expression both counts the ask
    // and agrees to it.
    rig.player.Aim.SetStartTryer(TryerDelegate::Keyed(&aimAsks, [&aimAsks] { return ++aimAsks > 0; }));

    // Letting go while not aiming must not ask for a start; the count of 1 checked below covers
    // this call too.
    rig.input.Aim(false);
    EXPECT_FALSE(rig.player.Aim.Active());
    rig.input.Aim(true);
    EXPECT_TRUE(rig.player.Aim.Active());
    rig.input.Aim(true);
    EXPECT_EQ(aimAsks, 1) << "holding while aiming asks nothing";
    rig.input.Aim(false);
    EXPECT_FALSE(rig.player.Aim.Active());
    // Called without an argument, Aim switches to the other state: on here, off at the next call.
    rig.input.Aim();
    EXPECT_TRUE(rig.player.Aim.Active());
    rig.input.Aim();
    EXPECT_FALSE(rig.player.Aim.Active());

    // Standing up can be refused (something overhead); the crouch then stays.
    rig.player.Crouch.SetStartTryer(TryerDelegate::Keyed(&rig, [] { return true; }));
    rig.player.Crouch.SetStopTryer(TryerDelegate::Keyed(&rig, [] { return false; }));
    rig.input.Crouch();
    // The first call starts the crouch; this one asks to end it and is refused.
    rig.input.Crouch();
    EXPECT_TRUE(rig.player.Crouch.Active());
}

TEST(PlayerInputButtonsTest, SwitchAndInteractSendShortPulses) {
    InputRig rig;
    rig.input.SwitchWeapon();
    EXPECT_FLOAT_EQ(rig.player.ScrollValue.Get(), -0.1f);
    rig.runtime.AdvanceSeconds(0.05f, InputRig::kFrame);
    EXPECT_FLOAT_EQ(rig.player.ScrollValue.Get(), -0.1f);
    // Still -0.1 after the first 0.05 s and back at 0 after the second, so the pulse ends between
    // the two checks.
    rig.runtime.AdvanceSeconds(0.05f, InputRig::kFrame);
    EXPECT_FLOAT_EQ(rig.player.ScrollValue.Get(), 0.0f);

    std::vector<bool> interact;
    rig.player.WantsToInteract.AddChangeListener(
        Callback<bool>::Keyed(&interact, [&interact](bool wants) { interact.push_back(wants); }));
    rig.input.PlayerInteract();
    rig.Frames(1);
    // The value is still true from the first press. This press lowers it at once and the next
    // frame raises it again, so listeners hear a fresh change to true; that is why the log ends in
    // false, true.
    rig.input.PlayerInteract();
    EXPECT_FALSE(rig.player.WantsToInteract.Get()) << "the fall comes at once";
    rig.Frames(1);
    EXPECT_EQ(interact, (std::vector<bool>{true, false, true}));
}

TEST(PlayerInputButtonsTest, OnScreenButtonsFoundByNameDriveTheOperations) {
    InputRig rig;
    int jumps = 0;
    rig.player.Jump.SetStartTryer(TryerDelegate::Keyed(&jumps, [&jumps] { return ++jumps > 0; }));
    engine::GameObject& controls = engine::GameObject::Create("Controls");
    auto& shoot = engine::GameObject::Create(PlayerInputButtons::kShoot, &controls.GetTransform())
                      .AddComponent<engine::OnScreenButton>();
    auto& jump = engine::GameObject::Create(PlayerInputButtons::kJump, &controls.GetTransform())
                     .AddComponent<engine::OnScreenButton>();
    // Creation, search and binding must keep this order: the search can only find buttons that
    // exist, and the events invoked below reach the input only once they are bound.
    const PlayerInputButtons found = PlayerInputButtons::FindRegistered();
    ASSERT_EQ(found.Shoot.Get(), &shoot);
    ASSERT_EQ(found.Jump.Get(), &jump);
    EXPECT_FALSE(found.Reload) << "no such button in this scene";
    // found.Reload is empty here, so the binding has to cope with buttons the scene does not have.
    BindPlayerInputButtons(rig.input, found);

    shoot.Pressed().Invoke();
    EXPECT_EQ(rig.Frames(1), (std::vector<std::string>{"oc"}));
    shoot.Released().Invoke();
    EXPECT_EQ(rig.Frames(1), (std::vector<std::string>{""}));
    // The jump is asked for within Invoke, with no frame needed, unlike the shoot press above.
    jump.Clicked().Invoke();
    EXPECT_EQ(jumps, 1);
}

}  // namespace
}  // namespace Kestrel::testing
