/*
 * Checks when a reload moves rounds from the pouch to the magazine, and that none appear or vanish
 * on the way. The fixture gives the rifle chosen reload timings and exact counts, then tests start
 * the reload through the player and read both counts at set moments. Those moments sit slightly to
 * either side of a phase's end, so changing a duration means recomputing them. Other tests
 * interrupt the reload, change the reserve under it, or compare the displayed reserve with the
 * real one.
 */
#include <gtest/gtest.h>

#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

class ReloadTest : public EquipmentTest {
protected:
    // The rifle (30 rounds) with `reload`, `loaded` rounds in and `pouch` rounds in reserve.
    void Prepare(Weapon::ReloadSettings reload, int loaded, int pouch, bool canStopReloading = false) {
        // The setup has to be changed before BuildRig, which makes the gun from it. Other fields
        // of the rifle's setup are left alone, so a test may set them before calling Prepare.
        setups["Rifle"].reload = reload;
        setups["Rifle"].canStopReloading = canStopReloading;
        // Several cases begin with an empty magazine, and the reload must start when the test asks
        // for it, not by itself.
        managerSettings = [](EquipmentManager::Settings& settings) { settings.AutoReload = false; };
        BuildRig();
        // Empties the pouch first, 1000 being more than it is expected to hold, so that the
        // reserve is exactly `pouch`. The flag leaves rounds in other containers untouched.
        inventory->RemoveItems("Rounds", 1000, Flags::AmmoPouch);
        inventory->AddItemByName("Rounds", pouch, Flags::AmmoPouch);
        Hold(1);
        // The count is written straight to the item's property, so the ammo info has to be
        // refreshed by hand afterwards.
        HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(static_cast<float>(loaded)));
        HeldGun()->RefreshAmmoInfo();
        total = loaded + pouch;
    }

    // Nothing created or lost.
    void ExpectConserved() { EXPECT_EQ(Loaded() + InPouch(), total) << "at " << Now(); }

    // Magazine plus pouch as Prepare left them. It goes stale once a test fires or removes rounds,
    // so ExpectConserved only suits reloads that nothing else disturbs.
    int total = 0;
};

// Leaves the reload type at its default, which these tests rely on being the one-step kind.
Weapon::ReloadSettings Once(float duration) {
    Weapon::ReloadSettings reload;
    reload.ReloadDuration = duration;
    return reload;
}

// Here `step` is the time for one round, not for the whole reload. Loading n rounds takes start +
// n * step + end: two rounds at 0.3, 0.4 and 0.2 take 1.3 s.
Weapon::ReloadSettings Progressive(float start, float step, float end) {
    Weapon::ReloadSettings reload;
    reload.ReloadType = Weapon::ReloadMethod::Progressive;
    reload.ReloadStartDuration = start;
    reload.ReloadDuration = step;
    reload.ReloadEndDuration = end;
    return reload;
}

TEST_F(ReloadTest, AOneStepReloadLoadsEverythingWhenItsStepEnds) {
    Prepare(Once(2.0f), 7, 100);
    ASSERT_TRUE(player->Reload.TryStart());
    // The step ends at 2.0 s, so the checks at 1.9 s and 2.05 s enclose it. The magazine lacks 30
    // - 7 = 23 rounds, leaving 77 of the 100.
    Advance(1.9f);
    EXPECT_EQ(Loaded(), 7);
    ExpectConserved();
    Advance(0.15f);
    EXPECT_EQ(Loaded(), 30);
    EXPECT_EQ(InPouch(), 77) << "23 rounds taken";
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_FALSE(player->Reload.TryStart()) << "a full magazine refuses a reload";
}

TEST_F(ReloadTest, ARoundByRoundReloadLoadsOnePerStepThenCloses) {
    struct Case {
        Weapon::ReloadSettings reload;
        int loaded;
        int pouch;
        // Magazine counts read at these times after the start.
        std::vector<std::pair<float, int>> reads;
        // An upper bound with some slack, not the exact end: the first case closes at 0.5 + 0.3 +
        // 2 * 0.4 + 0.2 = 1.8 s and is checked at 1.9.
        float doneBy;
        int final;
        const char* why;
    };
    Weapon::ReloadSettings emptyProgressive = Progressive(0.3f, 0.4f, 0.2f);
    emptyProgressive.HasEmptyReload = true;
    emptyProgressive.EmptyReloadDuration = 0.5f;
    emptyProgressive.ProgressiveEmptyReload = true;
    // Differs from the case above in one flag. The start, step and closing times are still set,
    // yet the reload must be over by 0.6 s, which leaves no room for them.
    Weapon::ReloadSettings emptyAtOnce = emptyProgressive;
    emptyAtOnce.ProgressiveEmptyReload = false;
    const Case cases[] = {
        // 0.5 empty phase, 0.3 start step loading the first round, then 0.4 a round, then 0.2 closing.
        {emptyProgressive, 0, 3, {{0.75f, 0}, {0.85f, 1}, {1.25f, 2}, {1.65f, 3}}, 1.9f, 3,
         "the empty reload, a start step that loads a round, steps, the closing step"},
        {emptyAtOnce, 0, 3, {{0.45f, 0}}, 0.6f, 3,
         "without round-by-round empty reloads everything loads right after the empty phase"},
        // 0.3 start, one 0.4 step, 0.2 closing.
        {Progressive(0.3f, 0.4f, 0.2f), 29, 10, {{0.65f, 29}, {0.75f, 30}}, 1.0f, 30, "one round short"},
        {Progressive(0.3f, 0.4f, 0.2f), 27, 2, {{1.15f, 29}}, 1.5f, 29, "the reserve runs out first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(c.reload, c.loaded, c.pouch);
        const float start = Now();
        ASSERT_TRUE(player->Reload.TryStart());
        for (const auto& [at, expected] : c.reads) {
            // Advances to a time measured from the start instead of by a fixed amount, so
            // overshoot from whole frames does not add up over the reads.
            Advance(start + at - Now());
            EXPECT_EQ(Loaded(), expected) << "at " << at;
            // Holds even when the last round is in, because the closing step is still running:
            // with 29 loaded, the magazine is full at 0.7 s but the reload ends at 0.9 s.
            EXPECT_TRUE(player->Reload.Active()) << "at " << at;
            ExpectConserved();
        }
        Advance(start + c.doneBy - Now());
        EXPECT_FALSE(player->Reload.Active()) << "done by " << c.doneBy;
        EXPECT_EQ(Loaded(), c.final);
        ExpectConserved();
    }
}

TEST_F(ReloadTest, ARoundByRoundReloadEndsWithTheClosingStep) {
    Prepare(Progressive(0.3f, 0.4f, 0.5f), 29, 10);
    ASSERT_TRUE(player->Reload.TryStart());
    // The only missing round goes in at 0.3 + 0.4 = 0.7 s and the closing step runs until 1.2 s,
    // so the reload is active at 1.15 s and finished at 1.3 s.
    Advance(0.75f);
    EXPECT_EQ(Loaded(), 30);
    EXPECT_TRUE(HeldGun()->IsEndingReload());
    Advance(0.4f);
    EXPECT_TRUE(player->Reload.Active()) << "the closing step takes 0.5 s";
    Advance(0.15f);
    EXPECT_FALSE(player->Reload.Active());
}

TEST_F(ReloadTest, AReloadCutShortKeepsWhatItLoadedAndLosesNothing) {
    struct Case {
        Weapon::ReloadSettings reload;
        float cutAt;
        int loadedAfter;
        const char* why;
    };
    // In the second case rounds load at 0.7 s and 1.1 s and the third is due at 1.5 s, so a cut at
    // 1.2 s leaves 10 + 2 = 12.
    const Case cases[] = {
        {Once(2.0f), 1.5f, 10, "a one-step reload cut before its end loads nothing"},
        {Progressive(0.3f, 0.4f, 0.2f), 1.2f, 12, "rounds loaded before the cut stay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(c.reload, 10, 100);
        ASSERT_TRUE(player->Reload.TryStart());
        Advance(c.cutAt);
        player->EquipItem.Try(InSlot(0), true);
        Frame();
        EXPECT_FALSE(player->Reload.Active()) << "an equip stops the reload";
        // Longer than what was left of the one-step reload, so a load that survived the cut would
        // show in the counts.
        Advance(3.0f);
        // The rifle is no longer in hand, so its count is read from the item in its slot.
        const auto rifle = InSlot(1);
        EXPECT_EQ(static_cast<int>(rifle->GetProperty(ItemPropertyNames::Magazine)->GetFloat().Current()),
                  c.loadedAfter);
        EXPECT_EQ(InPouch() + c.loadedAfter, 110);
    }
}

TEST_F(ReloadTest, AShotCutsAReloadOnlyWhereTheGunAllowsIt) {
    for (const bool canStop : {true, false}) {
        SCOPED_TRACE(canStop ? "the gun may stop reloading" : "the gun may not");
        Prepare(Progressive(0.3f, 0.4f, 0.2f), 10, 100, canStop);
        CountShots();
        ASSERT_TRUE(player->Reload.TryStart());
        // The first round went in at 0.7 s and the next is due at 1.1 s, so the shot falls in the
        // middle of a step.
        Advance(0.8f);
        ASSERT_EQ(Loaded(), 11);
        const bool fired = player->UseOnce.Try();
        EXPECT_EQ(fired, canStop);
        EXPECT_EQ(player->Reload.Active(), !canStop);
        Frame();
        // A permitted shot spends the round just loaded, 11 back to 10; a refused one leaves the
        // count and the reload as they were.
        EXPECT_EQ(Loaded(), canStop ? 10 : 11);
        EXPECT_EQ(shots, canStop ? 1 : 0);
    }
}

TEST_F(ReloadTest, AmmunitionOutsideThePouchIsNeitherShownNorTaken) {
    // The default recipes keep 50 rounds in a Storage box besides the pouch's reserve.
    Prepare(Once(0.2f), 0, 5);
    EXPECT_EQ(Ammo().CurrentInStorage, 5) << "the count the reload can draw on";
    ASSERT_TRUE(player->Reload.TryStart());
    Advance(0.3f);
    EXPECT_EQ(Loaded(), 5);
    EXPECT_EQ(Ammo().CurrentInStorage, 0);
    EXPECT_EQ(inventory->GetContainerByName("Box")->CountItem("Rounds"), 50);
    EXPECT_FALSE(player->Reload.TryStart()) << "no reserve left where the reload takes it from";
}

TEST_F(ReloadTest, RoundsThatLeaveThePouchDuringAReloadAreNotLoaded) {
    Prepare(Once(1.0f), 0, 20);
    ASSERT_TRUE(player->Reload.TryStart());
    Advance(0.5f);
    // Taken halfway through the step: 20 - 15 leaves 5, and the load at 1.0 s must use the reserve
    // as it is then, not as it was at the start.
    inventory->RemoveItems("Rounds", 15, Flags::AmmoPouch);
    Advance(0.6f);
    EXPECT_EQ(Loaded(), 5) << "only what was still there";
    EXPECT_EQ(InPouch(), 0);
}

TEST_F(ReloadTest, TheShownReserveIsCappedButTheReloadDrawsOnTheRealOne) {
    setups["Rifle"].storageSize = 120;
    Prepare(Once(0.1f), 0, 250);
    EXPECT_EQ(Ammo().CurrentInStorage, 120);
    ASSERT_TRUE(player->Reload.TryStart());
    Advance(0.2f);
    // The reload takes 30 of the real 250. The 220 left still exceed the cap of 120, so the
    // displayed number does not move.
    EXPECT_EQ(InPouch(), 220);
    EXPECT_EQ(Ammo().CurrentInStorage, 120);
}

TEST_F(ReloadTest, AMagazineOverItsSizeIsBoundedAtTheNextWield) {
    BuildRig();
    // Overfilled before the gun is wielded, since wielding is what applies the limit: 40 comes
    // down to the 12 this gun holds.
    InSlot(0)->GetProperty(ItemPropertyNames::Magazine)->SetValue(ItemProperty::Float(40.0f));
    Hold(0);
    EXPECT_EQ(Loaded(), 12);
}

}  // namespace
}  // namespace Kestrel::testing
