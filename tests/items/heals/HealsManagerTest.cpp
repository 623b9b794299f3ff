/*
 * Runs heals on a built player rig and checks when one may start, what it asks the equipment to
 * hold, what it uses up and what the run report says. SetUp swaps the real equipment for a tryer
 * that records each request and can refuse it, and puts a pistol in hand as the item each heal
 * must give back. No healing item runs here, so after Healing.TryStart the tests play its part:
 * they set the health and end the heal with Healing.ForceStop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/RunReport.h"
#include "items/heals/HealsManager.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

// A player with a holster and a heals container, a heals manager, and an
// equipment stand-in that records what it is asked to hold and can refuse.
class HealsManagerTest : public ItemsTest {
protected:
    void SetUp() override {
        m_Rig = PlayerRig::Build({Recipe("Holster", ItemContainerFlags::Hotbar, 2),
                                  Recipe(InventoryContainerNames::Heals, ItemContainerFlags::Storage, 3)});
        m_Heals = &m_Rig.root->AddComponent<HealsManager>();
        Kestrel::Player& player = *m_Rig.player;
        player.EquipItem.SetTryer(GenericTryerDelegate<std::shared_ptr<SaveableItem>, bool>::Keyed(
            this, [this](std::shared_ptr<SaveableItem> item, bool) {
                // Recorded before the refusal is decided, so a refused request still shows up in
                // m_Requests.
                m_Requests.push_back(item);
                if (m_RefuseEquip) return false;
                // A granted request takes effect at once, which is why tests can read the medkit
                // from EquippedItem right after TryStart.
                m_Rig.player->EquippedItem.Set(item);
                return true;
            }));
        // Every activity a heal touches may start.
        for (Activity* activity : {&player.Run, &player.Reload, &player.Aim}) {
            activity->SetStartTryer(TryerDelegate::Keyed(activity, [] { return true; }));
        }
        // Health must be below 100 here, because a heal at full health is refused.
        player.Health.Set(50.0f);
        runtime.Frame(0.02f);
        m_Gun = Make("Pistol");
        player.EquippedItem.Set(m_Gun);
    }

    // The lookup is dereferenced unchecked, so SetUp must keep a recipe under the Heals name.
    ItemContainer& HealsContainer() { return *m_Rig.inventory->GetContainerByName(InventoryContainerNames::Heals); }
    // Valid slots are 0 to 2, as SetUp gives the heals container three.
    void PutHeal(int slot, int count = 1) { HealsContainer().Slot(slot)->SetItem(Make("Medkit", count)); }
    int HealsLeft() { return HealsContainer().CountItem("Medkit"); }

    PlayerRig m_Rig;
    HealsManager* m_Heals = nullptr;
    std::shared_ptr<SaveableItem> m_Gun;
    std::vector<std::shared_ptr<SaveableItem>> m_Requests;
    bool m_RefuseEquip = false;
};

TEST_F(HealsManagerTest, TheFirstFilledSlotOfTheHealsContainerIsTheHealItem) {
    EXPECT_EQ(m_Heals->GetHealItem(), nullptr);
    PutHeal(2);
    EXPECT_EQ(m_Heals->GetHealItem(), HealsContainer().Slot(2)->Item());
    // Slot 1 is filled after slot 2 yet must win, so the choice follows slot order and not the
    // order of filling.
    PutHeal(1);
    EXPECT_EQ(m_Heals->GetHealItem(), HealsContainer().Slot(1)->Item());
}

TEST_F(HealsManagerTest, AHealStartsOnlyWhenTheRulesAllow) {
    struct Case {
        const char* why;
        float health;
        bool running;
        bool healing;
        bool haveHeal;
        bool starts;
    };
    // The rows 99.5 and 100 pin the health limit: anything below full may heal, exactly full may
    // not.
    const std::vector<Case> cases = {
        {"hurt, standing, a heal at hand", 50.0f, false, false, true, true},
        {"just below full", 99.5f, false, false, true, true},
        {"exactly full", 100.0f, false, false, true, false},
        {"running", 50.0f, true, false, true, false},
        {"already healing", 50.0f, false, true, true, false},
        {"no heal item", 50.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        Kestrel::Player& player = *m_Rig.player;
        player.Health.Set(c.health);
        // Both directions are forced because the rows share one player, and a state left over from
        // the row before would decide this one.
        if (c.running) player.Run.ForceStart(); else player.Run.ForceStop();
        if (c.healing) player.Healing.ForceStart(); else player.Healing.ForceStop();
        HealsContainer().Slot(0)->SetItem(c.haveHeal ? Make("Medkit") : nullptr);
        // Cleared after the setup above, so that only requests made by the attempt below are
        // counted.
        m_Requests.clear();
        player.EquippedItem.Set(m_Gun);
        // In the "already healing" row this is true, so a refused start must leave the running
        // heal alone as well as not start a new one.
        const bool wasHealing = player.Healing.Active();

        EXPECT_EQ(player.Healing.TryStart(), c.starts) << c.why;
        EXPECT_EQ(m_Requests.size(), c.starts ? 1u : 0u) << c.why;
        if (!c.starts) {
            EXPECT_EQ(player.Healing.Active(), wasHealing) << c.why;
        }
        player.Healing.SetStartTryer({});
        player.Healing.ForceStop();
        // The next row needs the manager's own rule back in place, or its TryStart would not be
        // judged by CanStartHealing.
        player.Healing.SetStartTryer(TryerDelegate::Bind(m_Heals, &HealsManager::CanStartHealing));
    }
}

TEST_F(HealsManagerTest, AHealStopsReloadingAndAimingBeforeTheHealItemIsEquipped) {
    Kestrel::Player& player = *m_Rig.player;
    PutHeal(0);
    player.Reload.ForceStart();
    player.Aim.ForceStart();
    // Both flags begin as true, so the test also fails if the equip request never comes.
    bool reloadingAtEquip = true;
    bool aimingAtEquip = true;
    player.EquipItem.SetTryer(GenericTryerDelegate<std::shared_ptr<SaveableItem>, bool>::Keyed(
        this, [&](std::shared_ptr<SaveableItem>, bool) {
            // Sampled inside the request, because once TryStart has returned the order of stopping
            // and equipping can no longer be seen.
            reloadingAtEquip = player.Reload.Active();
            aimingAtEquip = player.Aim.Active();
            return true;
        }));
    ASSERT_TRUE(player.Healing.TryStart());
    EXPECT_FALSE(reloadingAtEquip);
    EXPECT_FALSE(aimingAtEquip);
}

TEST_F(HealsManagerTest, EachHealUsesUpOneUnitAndGivesBackWhatWasHeld) {
    Kestrel::Player& player = *m_Rig.player;
    for (int slot = 0; slot < 3; ++slot) PutHeal(slot);
    ASSERT_EQ(HealsLeft(), 3);
    // With three medkits, left runs 2, 1, 0 and names what must remain after each round.
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(player.Healing.TryStart()) << left;
        EXPECT_EQ(player.EquippedItem.Get()->Name(), "Medkit");
        // The healing item stops the activity when its heal is done.
        player.Healing.ForceStop();
        EXPECT_EQ(HealsLeft(), left);
        EXPECT_EQ(player.EquippedItem.Get(), m_Gun) << left;
    }
    EXPECT_EQ(m_Heals->GetHealItem(), nullptr);
    EXPECT_FALSE(player.Healing.TryStart());
}

TEST_F(HealsManagerTest, TheReportCountsTheHealsUsedUpAndTheHealthAroundTheLastOne) {
    Kestrel::Player& player = *m_Rig.player;
    // Collects afresh on every call, so each expectation sees the counters as they stand at that
    // moment.
    auto section = [this] { return runtime.Module<engine::RunReport>().Collect()["heals"]; };
    EXPECT_EQ(section()["used"], 0);
    EXPECT_TRUE(section()["last"].is_null()) << section().dump();

    PutHeal(0);
    PutHeal(1);
    ASSERT_TRUE(player.Healing.TryStart());
    player.Health.Set(85.0f);  // what the healing item gives
    player.Healing.ForceStop();
    // Moved away from 85 so that the second heal's start, 60, cannot be mistaken for the first
    // heal's end.
    player.Health.Set(60.0f);
    ASSERT_TRUE(player.Healing.TryStart());
    player.Health.Set(95.0f);
    player.Healing.ForceStop();
    EXPECT_EQ(section()["used"], 2);
    EXPECT_EQ(section()["last"]["from"], 60.0f);
    EXPECT_EQ(section()["last"]["to"], 95.0f);

    // A stop that uses nothing up (the heal item was swapped away) counts nothing.
    player.Health.Set(40.0f);
    // Both medkits are used up by now, so TryStart would refuse and the start has to be forced.
    player.Healing.ForceStart();
    player.EquippedItem.Set(m_Gun);
    player.Healing.ForceStop();
    EXPECT_EQ(section()["used"], 2);
    EXPECT_EQ(section()["last"]["from"], 60.0f);
}

TEST_F(HealsManagerTest, AHealItemThatCannotBeHeldStartsNoHealAndUsesNothingUp) {
    Kestrel::Player& player = *m_Rig.player;
    PutHeal(0);
    m_RefuseEquip = true;
    EXPECT_FALSE(player.Healing.TryStart());
    EXPECT_FALSE(player.Healing.Active());
    // Stopping after the refused start must not take the medkit either, so one is still expected
    // below.
    player.Healing.ForceStop();
    EXPECT_EQ(HealsLeft(), 1);
    EXPECT_EQ(player.EquippedItem.Get(), m_Gun);
}

}  // namespace
}  // namespace Kestrel::testing
