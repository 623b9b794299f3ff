/*
 * Checks how many shots each fire mode gives, how they are spaced, and what happens when the
 * magazine runs dry. Tests change a gun's setup or the manager's settings first, build the rig,
 * equip a holster slot and then fire, either through the input's shoot button or by trying the
 * player's use action directly. Shots and their times are collected by the kit's listener, which
 * has to be attached to the gun after it is equipped. Time advances in frames of 10 ms, so
 * spacings are compared with a tolerance of a frame or two.
 */
#include <gtest/gtest.h>

#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

class FireModeTest : public EquipmentTest {
protected:
    // The rifle in `mode`, 30 rounds loaded, FireDuration 0.2, bursts of 3 in
    // 0.3 s with a 0.35 s pause, 600 rounds a minute.
    void HoldRifleIn(std::int32_t mode) {
        // The setup is read when the gun model is spawned, so these changes have to come before
        // BuildRig and Hold.
        setups["Rifle"].fire.Modes = Weapon::Safety | Weapon::SemiAuto | Weapon::Burst | Weapon::FullAuto;
        setups["Rifle"].fire.FireDuration = 0.2f;
        BuildRig();
        Hold(1);
        HeldGun()->SelectedFireMode.Set(mode);
        HeldGun()->ApplyFireMode(mode);
        HeldGun()->PrepareFiring();
        // Comes last because the listener belongs to the gun now held; the count starts again from
        // zero for each rig.
        CountShots();
    }

    // The shoot button through the player input, as a finger would press it.
    void Press(float holdSeconds) {
        input->ShootButtonDown();
        Advance(holdSeconds);
        input->ShootingButtonUp();
        // The extra second after the release lets a burst in progress finish and would also catch
        // shots that should not come.
        Advance(1.0f);
    }
};

TEST_F(FireModeTest, EachModeAnswersATapAHoldAndAReleaseMidBurst) {
    struct Case {
        std::int32_t mode;
        float hold;
        int shots;
        const char* why;
    };
    const Case cases[] = {
        {Weapon::Safety, 0.01f, 0, "safety never fires"},
        {Weapon::Safety, 1.0f, 0, "nor when held"},
        {Weapon::SemiAuto, 0.01f, 1, "a tap is one shot"},
        {Weapon::SemiAuto, 1.0f, 1, "holding fires no second single shot"},
        {Weapon::Burst, 0.01f, 3, "a tap fires the whole burst"},
        {Weapon::Burst, 0.15f, 3, "letting go mid-burst still finishes it"},
        {Weapon::Burst, 1.0f, 3, "holding does not start a second burst"},
        {Weapon::FullAuto, 0.01f, 1, "a tap is one round"},
        // Shots at 0, 0.1, ... 0.9 s, plus the one the frame at 1.0 s may take.
        {Weapon::FullAuto, 1.0f, 10, "held, every 0.1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HoldRifleIn(c.mode);
        Press(c.hold);
        // Holding for a second puts the tenth interval right on the release, so one shot more or
        // less is accepted; the other rows must match exactly.
        if (c.mode == Weapon::FullAuto && c.hold > 0.5f) {
            EXPECT_NEAR(shots, c.shots, 1);
        } else {
            EXPECT_EQ(shots, c.shots);
        }
        // Compares with the shots counted, not the number in the table, so it also holds where the
        // count may differ by one.
        EXPECT_EQ(Loaded(), 30 - shots) << "one round per shot";
    }
}

TEST_F(FireModeTest, ABurstSpacesItsShotsAndTheNextBurstWaitsForThePause) {
    HoldRifleIn(Weapon::Burst);
    const float start = Now();
    ASSERT_TRUE(player->UseOnce.Try());
    Advance(0.4f);
    ASSERT_EQ(shotTimes.size(), 3u);
    // Three shots in 0.3 s are 0.1 s apart; a shot can only fall on a frame, hence the tolerance
    // of one frame.
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.1f, kFrame + 1e-4f);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.1f, kFrame + 1e-4f);
    EXPECT_FALSE(player->UseOnce.Try()) << "0.4 s after the first shot, 0.65 s are needed";
    // Brings the time since the first shot to about 0.7 s, past the 0.3 s burst plus the 0.35 s
    // pause.
    Advance(0.3f);
    EXPECT_GT(Now() - start, 0.65f);
    EXPECT_TRUE(player->UseOnce.Try());
}

TEST_F(FireModeTest, ABurstWithTooFewRoundsFiresWhatIsLoaded) {
    HoldRifleIn(Weapon::Burst);
    HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(2.0f));
    // The value was written to the item directly, so the gun has to read it again before its ammo
    // info agrees.
    HeldGun()->RefreshAmmoInfo();
    ASSERT_TRUE(player->UseOnce.Try());
    Advance(0.4f);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(Loaded(), 0);
}

TEST_F(FireModeTest, TheFireRateFollowsItsCurveAlongAString) {
    // Twice as fast by the end of the magazine: a factor 1 + fraction.
    setups["Rifle"].fire.FireRateOverTime = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    setups["Rifle"].magazine = 10;
    managerSettings = [](EquipmentManager::Settings& settings) {
        // With both reloads off, the string ends when the ten rounds are gone; a reload would add
        // shots during the 2 s hold and spoil the count. The mode is not set here because the
        // Rifle item already carries FullAuto.
        settings.AutoReload = false;
        settings.ReloadIfDryFire = false;
    };
    BuildRig();
    Hold(1);
    HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(10.0f));
    HeldGun()->RefreshAmmoInfo();
    CountShots();
    input->ShootButtonDown();
    Advance(2.0f);
    input->ShootingButtonUp();
    ASSERT_EQ(shotTimes.size(), 10u);
    const float first = shotTimes[1] - shotTimes[0];
    const float last = shotTimes[9] - shotTimes[8];
    // One shot of ten gives a factor of 1.1 and a gap of about 0.091 s; nine of ten give 1.9 and
    // about 0.053 s.
    EXPECT_NEAR(first, 0.1f / 1.1f, 2 * kFrame) << "after one shot of ten";
    EXPECT_NEAR(last, 0.1f / 1.9f, 2 * kFrame) << "after nine of ten";
    EXPECT_LT(last, first);
}

TEST_F(FireModeTest, TheFireRateFactorIsClampedAndTheUseThresholdFollowsTheMode) {
    struct Case {
        float curveValue;
        std::int32_t mode;
        float threshold;
        const char* why;
    };
    // The curve value divides the wait, and its inverse is kept between 0.1 and 10. At 600 rounds
    // a minute the wait is 0.1 s, so 0.05 gives 0.1 x 10 = 1 s and 20 gives 0.1 x 0.1 = 0.01 s.
    // The other modes take a tenth of their own wait: 0.22 s gives 0.022 s, and 0.3 + 0.35 s gives
    // 0.065 s.
    const Case cases[] = {
        {1.0f, Weapon::FullAuto, 0.1f, "60 / 600 rounds a minute"},
        {0.05f, Weapon::FullAuto, 1.0f, "1 / 0.05 = 20 is clamped to 10"},
        {20.0f, Weapon::FullAuto, 0.01f, "1 / 20 = 0.05 is clamped to 0.1"},
        {0.0f, Weapon::FullAuto, 1.0f, "a factor of 0 is the slowest rate, not infinity"},
        {1.0f, Weapon::SemiAuto, 0.022f, "a tenth of the single-shot wait"},
        {1.0f, Weapon::Burst, 0.065f, "a tenth of burst plus pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A constant curve makes the factor independent of how much of the magazine has been
        // fired.
        setups["Rifle"].fire.FireRateOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, c.curveValue);
        setups["Rifle"].fire.FireDuration = 0.22f;
        BuildRig();
        Hold(1);
        HeldGun()->SelectedFireMode.Set(c.mode);
        HeldGun()->ApplyFireMode(c.mode);
        EXPECT_NEAR(HeldGun()->GetUseThreshold(), c.threshold, 1e-4f);
    }
}

TEST_F(FireModeTest, AnEmptyMagazineDryFiresWithoutReserveAndReloadsWithIt) {
    setups["Pistol"].magazine = 2;
    setups["Pistol"].reload.ReloadDuration = 0.5f;
    setups["Pistol"].fire.HasDryFireAnim = true;
    BuildRig();
    Hold(0);
    CountShots();
    Gun* gun = HeldGun();
    EXPECT_EQ(Loaded(), 2) << "the item's 12 are bounded to the magazine";
    ASSERT_TRUE(player->UseOnce.Try());
    // Longer than the single-shot wait of 0.22 s, so the second press is accepted.
    Advance(0.3f);
    ASSERT_TRUE(player->UseOnce.Try());
    EXPECT_EQ(Loaded(), 0);
    // The last round went: the reload is tried FireDuration + 0.3 s later.
    Advance(0.22f + 0.25f);
    EXPECT_FALSE(player->Reload.Active());
    Advance(0.1f);
    EXPECT_TRUE(player->Reload.Active()) << "the automatic reload";
    // The reload began about 0.52 s after the last shot and takes 0.5 s, so it is over by the end
    // of this wait.
    Advance(0.6f);
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_EQ(Loaded(), 2);
    EXPECT_EQ(InPouch(), 98) << "two rounds from the pouch, nothing from the storage box";

    // Empty it again with nothing in the pouch: a press dry-fires.
    inventory->RemoveItems("Rounds", 1000, Flags::AmmoPouch);
    player->UseOnce.Try();
    Advance(0.3f);
    player->UseOnce.Try();
    // Well past the moment at which the automatic reload would be tried, so its absence is not a
    // matter of timing.
    Advance(1.0f);
    ASSERT_EQ(Loaded(), 0);
    EXPECT_FALSE(player->Reload.Active()) << "nothing to load";
    EXPECT_FALSE(player->UseOnce.Try());
    // The sound has a single clip, so index 0 means it was played; before the first play the index
    // is -1.
    EXPECT_EQ(gun->GunAudio().EmptyGunSounds.LastIndex(), 0) << "the empty-gun sound played";
    // Two shots from each of the two magazines; the dry press adds none.
    EXPECT_EQ(shots, 4);
}

TEST_F(FireModeTest, APressOnAnEmptyMagazineWithReserveStartsAReloadInstead) {
    setups["Pistol"].reload.ReloadDuration = 0.5f;
    // Without the automatic reload, the press itself has to start it.
    managerSettings = [](EquipmentManager::Settings& settings) { settings.AutoReload = false; };
    BuildRig();
    Hold(0);
    HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(0.0f));
    HeldGun()->RefreshAmmoInfo();
    // The use is refused, yet the same call starts the reload: no frame runs between the two
    // checks.
    EXPECT_FALSE(player->UseOnce.Try());
    EXPECT_TRUE(player->Reload.Active());
    EXPECT_EQ(HeldGun()->GunAudio().EmptyGunSounds.LastIndex(), -1) << "no dry fire";
}

}  // namespace
}  // namespace Kestrel::testing
