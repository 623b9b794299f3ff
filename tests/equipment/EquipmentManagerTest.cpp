/*
 * Tests what happens between a request to hold, use, aim, swap or change arms and its effect on
 * the held item, the cameras and the player's state. Each test adjusts the setups or manager
 * settings first, then calls BuildRig, which reads them, and steps time around the delay it
 * checks. Requests go through the player's activities, and results are read from the player, the
 * handler or the manager.
 */
#include <gtest/gtest.h>

#include "equipment/FirstPersonArms.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// Adds nothing to the shared rig; it only gives these tests a suite name.
class EquipmentManagerTest : public EquipmentTest {};

// Two waits follow each other: the old item's unequip time before the wield, then the new item's
// equip time before it can be used.
TEST_F(EquipmentManagerTest, AChangeUnwieldsWaitsThenWieldsAndTheItemIsReadyAfterItsEquipTime) {
    setups["Pistol"].unequipTime = 0.5f;
    setups["Rifle"].equipTime = 0.6f;
    BuildRig();
    Hold(0);
    EXPECT_FALSE(player->EquipItem.Try(InSlot(0), false)) << "the item already equipped";

    const float start = Now();
    ASSERT_TRUE(player->EquipItem.Try(InSlot(1), false));
    EXPECT_EQ(player->EquippedItem.Get(), InSlot(1)) << "the request is the equipped item at once";
    EXPECT_TRUE(equipment->IsWieldPending());
    // 0.49 s and then 0.51 s lie on either side of the pistol's unequip time of 0.5 s.
    Advance(0.49f);
    EXPECT_NE(handler->GetCorrespondingItem(), InSlot(1)) << "still unequipping the pistol";
    Advance(0.02f);
    EXPECT_EQ(handler->GetCorrespondingItem(), InSlot(1));
    const float wielded = handler->EquipTime();
    // A wield can only happen on a frame, so it may come up to one frame late; the small extra
    // covers float rounding.
    EXPECT_NEAR(wielded - start, 0.5f, kFrame + 1e-4f);
    Advance(0.3f);
    EXPECT_FALSE(player->UseOnce.Try()) << "0.3 s after the wield, 0.6 s are needed";
    // Brings the time since the wield to at least 0.3 + 0.35 = 0.65 s, past the 0.6 s needed.
    Advance(0.35f);
    EXPECT_TRUE(player->UseOnce.Try());
}

TEST_F(EquipmentManagerTest, ASecondRequestDuringAChangeIsTheOneWielded) {
    setups["Pistol"].unequipTime = 0.5f;
    BuildRig();
    Hold(0);
    ASSERT_TRUE(player->EquipItem.Try(InSlot(1), false));
    Advance(0.2f);
    ASSERT_TRUE(player->EquipItem.Try(InSlot(3), false));
    // 0.6 s after the first request but only 0.4 s after the second. If the first timer still
    // counted, an item would have been wielded by now.
    Advance(0.4f);
    EXPECT_EQ(handler->GetCorrespondingItem(), InSlot(0)) << "the pistol's unequip time starts again";
    // 0.6 s after the second request, past its 0.5 s. The rifle from the first request is never
    // wielded.
    Advance(0.2f);
    EXPECT_EQ(handler->GetCorrespondingItem(), InSlot(3));
    EXPECT_EQ(player->ActiveEquipmentItem.Get().Get(), handler->GetEquipmentItem());
}

TEST_F(EquipmentManagerTest, AimingEasesTheFieldOfViewAndIsRefusedWhileReloading) {
    setups["Pistol"].reload.ReloadDuration = 1.0f;
    managerSettings = [](EquipmentManager::Settings& settings) { settings.AimWhileReloading = false; };
    BuildRig();
    Hold(0);
    EXPECT_FLOAT_EQ(worldCamera->FieldOfView(), 75.0f);
    Advance(0.7f);
    ASSERT_TRUE(player->Aim.TryStart());
    // Half a second at 30 degrees a second takes 15 off the starting 75.
    Advance(0.5f);
    EXPECT_NEAR(worldCamera->FieldOfView(), 60.0f, 0.5f) << "30 degrees a second toward 45";
    // 1.1 s of easing would take off 33 degrees and reach 42 without the stop at 45.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(worldCamera->FieldOfView(), 45.0f) << "it stops at the target";
    EXPECT_FLOAT_EQ(player->MovementSpeedFactor.Get(), 0.9f * 0.8f) << "the category's 0.9 times the aim's 0.8";

    // Makes room in the magazine, since a full one leaves nothing to reload. The refresh carries
    // the changed value into the ammunition info.
    HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(5.0f));
    HeldGun()->RefreshAmmoInfo();
    ASSERT_TRUE(player->Reload.TryStart());
    EXPECT_FALSE(player->Aim.Active()) << "a reload start stops the aim";
    EXPECT_FLOAT_EQ(player->MovementSpeedFactor.Get(), 0.9f);
    // Back up by 15 degrees from 45, at the same rate as on the way in.
    Advance(0.5f);
    EXPECT_NEAR(worldCamera->FieldOfView(), 60.0f, 0.5f) << "easing back";
    EXPECT_FALSE(player->Aim.TryStart()) << "no aim while reloading";
    // 1.5 s after the reload started, so its 1 s is over and aiming is allowed again.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(worldCamera->FieldOfView(), 75.0f);
    EXPECT_TRUE(player->Aim.TryStart());
}

TEST_F(EquipmentManagerTest, ANewAimRightAfterTheLastIsBlockedForTheGunsThreshold) {
    BuildRig();
    Hold(0);
    Advance(0.7f);
    ASSERT_TRUE(player->Aim.TryStart());
    // The threshold counts from the start of the last aim, so stopping at once does not free the
    // next one.
    player->Aim.ForceStop();
    EXPECT_FALSE(player->Aim.TryStart()) << "within 0.35 s of the last aim start";
    Advance(0.4f);
    EXPECT_TRUE(player->Aim.TryStart());
}

// The comparison is strict: a cost of 10 is refused at exactly 10 and allowed at 10.5, which
// leaves 0.5. A refused use costs nothing.
TEST_F(EquipmentManagerTest, StaminaIsChargedPerUseAndMoreThanTheCostIsNeeded) {
    setups["Pistol"].stamina = 10.0f;
    BuildRig();
    Hold(0);
    struct Case {
        float stamina;
        bool allowed;
        float after;
    };
    for (const Case c : {Case{10.0f, false, 10.0f}, Case{10.5f, true, 0.5f}, Case{100.0f, true, 90.0f}}) {
        player->Stamina.Set(c.stamina);
        // Time between uses, so that a refusal comes from stamina and not from the gun's own rate
        // of fire.
        Advance(0.3f);
        EXPECT_EQ(player->UseOnce.Try(), c.allowed) << c.stamina;
        EXPECT_FLOAT_EQ(player->Stamina.Get(), c.after) << c.stamina;
    }
}

TEST_F(EquipmentManagerTest, UsesAreRefusedWhileRunningPausedOrAirborne) {
    BuildRig();
    Hold(0);
    Advance(0.3f);
    // Each state is set alone and undone before the next, so each refusal has one cause. The use
    // allowed at the end shows that the gun itself was ready.
    player->Run.ForceStart();
    EXPECT_FALSE(player->UseOnce.Try());
    player->Run.ForceStop();
    player->Pause.ForceStart();
    EXPECT_FALSE(player->UseOnce.Try());
    player->Pause.ForceStop();
    player->IsGrounded.Set(false);
    EXPECT_FALSE(player->UseOnce.Try());
    player->IsGrounded.Set(true);
    EXPECT_TRUE(player->UseOnce.Try());
}

TEST_F(EquipmentManagerTest, ASwapDropsTheHeldGunAndHoldsThePickupsInItsSlot) {
    BuildRig();
    Hold(0);
    // Kept so the holster can be searched for this very item after it has left its slot.
    auto pistol = InSlot(0);
    auto rifle = std::make_shared<SaveableItem>(*ItemDatabase::GetDefault()->GetItem("Rifle"), 1);
    ASSERT_TRUE(player->ItemIsSwappable.Try(rifle));
    // Swapping depends on the category: the rifle can take the pistol's place, the medkit cannot.
    auto medkit = std::make_shared<SaveableItem>(*ItemDatabase::GetDefault()->GetItem("Medkit"), 1);
    EXPECT_FALSE(player->ItemIsSwappable.Try(medkit)) << "not a category the player holds";
    EXPECT_FALSE(player->SwapItems.Try(medkit));

    ASSERT_TRUE(player->SwapItems.Try(rifle));
    Advance(0.05f);
    EXPECT_EQ(InSlot(0), rifle);
    EXPECT_EQ(player->EquippedItem.Get(), rifle);
    EXPECT_EQ(handler->GetCorrespondingItem(), rifle);
    // An index of -1 means the pistol is in no slot of the holster, not merely moved to another
    // one.
    EXPECT_EQ(Holster().IndexOfItem(pistol.get()), -1);
    bool dropped = false;
    // The dropped gun is recognised by the item name in the settings of a pickup in the scene.
    for (ItemPickup* pickup : runtime.FindObjectsOfType<ItemPickup>()) {
        dropped = dropped || pickup->GetSettings().Item == "Pistol";
    }
    EXPECT_TRUE(dropped) << "the pistol went into the world";
}

TEST_F(EquipmentManagerTest, ChangingArmsCyclesThroughTheVariants) {
    std::vector<FirstPersonArmsData> variants(3);
    for (int i = 0; i < 3; ++i) variants[static_cast<std::size_t>(i)].LeftArm.Mesh = std::make_shared<engine::Mesh>("arm " + std::to_string(i));
    // Registered before BuildRig, so the arms are there when the rig is set up and shows variant
    // 0.
    resources().Register<FirstPersonArms>("Equipment/Arms/Test", std::make_shared<const FirstPersonArms>(variants));
    BuildRig();
    // Reads the mesh name again on each call, because a change of arms swaps the mesh on the
    // renderer.
    auto left = [&] { return handler->Base().LeftArm->SharedMesh()->Name(); };
    EXPECT_EQ(left(), "arm 0");
    std::vector<std::string> seen;
    // As many changes as there are variants, so the last one has to wrap from index 2 back to 0.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player->ChangeArms.Try());
        seen.push_back(left());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"arm 1", "arm 2", "arm 0"}));
}

}  // namespace
}  // namespace Kestrel::testing
