/*
 * Follows a heal from the request to the gun's return: the medkit is taken in hand, health arrives
 * after a delay that depends on the animation speed, and the heal stops. Build makes a rig with a
 * medkit model, a stocked heals container and a manager, and notes the times at which health
 * changes and healing stops. StartHealAndWaitForWield gives the moment those times are measured
 * from. The last test holds a medkit without starting a heal, to separate what the item does from
 * what the heal does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "equipment/HealingItem.h"
#include "items/heals/HealsManager.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// A rig holding the pistol, with two medkits in its heals container, a heals
// manager, and health that takes any change up to 100.
class HealingItemTest : public EquipmentTest {
protected:
    // The medkit's entry, the extra category and the recipes must all be ready before BuildRig
    // uses them; the health handler and listeners come after it, since they need the player it
    // creates.
    void Build(HealingItem::HealingSettings healing) {
        // Read when the model is spawned: the database is registered once per test.
        currentHealing = healing;
        FPItem medkit;
        medkit.m_Name = "Medkit";
        medkit.m_FPItemData = std::make_shared<engine::Template>("FP Medkit", [this](engine::GameObject& root) {
            auto& item = root.AddComponent<HealingItem>();
            item.Healing() = currentHealing;
            // No equip or unequip time, so the delays measured are those of the healing itself.
            item.BaseAnimation().EquipTime = 0.0f;
            item.BaseAnimation().UnequipTime = 0.0f;
        });
        extraItems = {medkit};
        managerSettings = [](EquipmentManager::Settings& settings) {
            settings.EquipableCategories.push_back({"Heals", 0.9f});
        };
        std::vector<ContainerGenerator> recipes = DefaultRecipes();
        ContainerGenerator heals;
        heals.Name = InventoryContainerNames::Heals;
        heals.Flag = Flags::Storage;
        heals.Size = 3;
        // Two generators for three places give two medkits, so using one up can be told from
        // emptying the container.
        heals.ItemGenerators.Add(ItemGenerator::Custom("Medkit"));
        heals.ItemGenerators.Add(ItemGenerator::Custom("Medkit"));
        recipes.push_back(heals);
        BuildRig(recipes);
        root->AddComponent<HealsManager>();
        // Stands in for the player's health rules: it adds the change, caps the result at 100,
        // notes the time and accepts.
        player->ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(this, [this](HealthEventData e) {
            player->Health.Set(std::min(100.0f, player->Health.Get() + e.Delta()));
            healedAt.push_back(Now());
            return true;
        }));
        player->Healing.AddStopListener(Callback<>::Keyed(this, [this] { stoppedAt.push_back(Now()); }));
        // 40 leaves room below the cap, so the amounts healed show in full.
        player->Health.Set(40.0f);
        Hold(0);
    }

    int Medkits() const { return inventory->GetContainerByName(InventoryContainerNames::Heals)->CountItem("Medkit"); }
    HealingItem* HeldHeal() const { return dynamic_cast<HealingItem*>(handler->GetEquipmentItem()); }

    // Starts a heal and runs frames until its item is held; returns that moment.
    float StartHealAndWaitForWield() {
        EXPECT_TRUE(player->Healing.TryStart());
        // The limit of 200 frames turns a medkit that never comes to hand into a failed
        // expectation instead of an endless loop.
        for (int i = 0; i < 200 && HeldHeal() == nullptr; ++i) Frame();
        EXPECT_NE(HeldHeal(), nullptr);
        return Now();
    }

    HealingItem::HealingSettings currentHealing;
    std::vector<float> healedAt;
    std::vector<float> stoppedAt;
};

TEST_F(HealingItemTest, HealthArrivesPartWayAndTheHealEndsAfterItsDelay) {
    struct Case {
        const char* why;
        float speed;
        float healthAfter;
        float stopAfter;
    };
    // The speed shortens only the wait for health: at 2 it comes after 1.5 / 2 = 0.75 s, while the
    // heal still ends after the full 1.5 s.
    const std::vector<Case> cases = {
        {"normal speed", 1.0f, 1.5f, 1.5f},
        {"twice as fast", 2.0f, 0.75f, 1.5f},
        // A speed of 0 or less would divide by zero: it plays at its base pace.
        {"no speed", 0.0f, 1.5f, 1.5f},
        {"negative speed", -1.0f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so the times of the row before must go or the counts of one
        // would fail.
        healedAt.clear();
        stoppedAt.clear();
        HealingItem::HealingSettings healing;
        healing.UseAnimSpeed = c.speed;
        healing.GiveHealthDelay = 1.5f;
        // Equal bounds take the chance out of the amount: 40 + 25 is 65 in each row.
        healing.MinHealingAmount = 25.0f;
        healing.MaxHealingAmount = 25.0f;
        Build(healing);
        const float wielded = StartHealAndWaitForWield();
        Advance(2.0f);
        ASSERT_EQ(healedAt.size(), 1u) << c.why;
        ASSERT_EQ(stoppedAt.size(), 1u) << c.why;
        EXPECT_NEAR(healedAt[0] - wielded, c.healthAfter, 2 * kFrame) << c.why;
        EXPECT_NEAR(stoppedAt[0] - wielded, c.stopAfter, 2 * kFrame) << c.why;
        EXPECT_FLOAT_EQ(player->Health.Get(), 65.0f) << c.why;
    }
}

TEST_F(HealingItemTest, AHealUsesUpOneMedkitAndTheGunComesBack) {
    HealingItem::HealingSettings healing;
    healing.UseAnimSpeed = 1.0f;
    healing.GiveHealthDelay = 0.5f;
    healing.MinHealingAmount = 10.0f;
    healing.MaxHealingAmount = 20.0f;
    Build(healing);
    // Kept from before the heal, to check that the very same item is held afterwards and not just
    // some gun.
    const auto pistol = InSlot(0);
    StartHealAndWaitForWield();
    // A second request while the heal runs changes nothing.
    EXPECT_FALSE(player->Healing.TryStart());
    Advance(1.0f);
    EXPECT_EQ(Medkits(), 1);
    EXPECT_GE(player->Health.Get(), 50.0f);
    EXPECT_LE(player->Health.Get(), 60.0f);
    EXPECT_FALSE(player->Healing.Active());
    EXPECT_EQ(handler->GetCorrespondingItem(), pistol);
    EXPECT_NE(HeldGun(), nullptr);
}

TEST_F(HealingItemTest, AMedkitHeldWithoutAHealStillHealsButUsesNothingUp) {
    HealingItem::HealingSettings healing;
    healing.UseAnimSpeed = 1.0f;
    healing.GiveHealthDelay = 0.5f;
    healing.MinHealingAmount = 10.0f;
    healing.MaxHealingAmount = 10.0f;
    Build(healing);
    const auto medkit = inventory->GetContainerByName(InventoryContainerNames::Heals)->Slot(0)->Item();
    // Equipped directly, without the Healing activity. The item still gives its 10 points, 40 to
    // 50, but both medkits remain and it stays in hand.
    player->EquipItem.Try(medkit, true);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(player->Health.Get(), 50.0f);
    EXPECT_EQ(Medkits(), 2);
    EXPECT_NE(HeldHeal(), nullptr);
}

}  // namespace
}  // namespace Kestrel::testing
