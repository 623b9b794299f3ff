// The weapon panel in the sandbox, driven through the player's channels the
// way the controls drive them: the held pistol's icon, bullet row, rounds in
// storage, reload hint and fire mode as the player fires, runs low and reloads.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SandboxScene.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentItem.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/SaveableItem.h"
#include "ui/HudReport.h"
#include "ui/weapon/WeaponPropertiesDisplayer.h"

namespace Kestrel::UserInterface {
namespace {

// A fixed step keeps the number of frames in each Advance the same from run to run.
constexpr float kFrame = 1.0f / 60.0f;

class WeaponPanelTest : public ::testing::Test {
protected:
    // The two seconds let the scene start and the pistol come to hand, since the tests read the
    // panel or the active item right after this. A failed assertion here keeps the test body from
    // running with a null panel.
    void SetUp() override {
        m_Player = Content::BuildSandbox().GetComponent<Player>();
        Advance(2.0f);
        m_Panel = m_Runtime.FindObjectOfType<WeaponPropertiesDisplayer>();
        ASSERT_NE(m_Panel, nullptr);
    }
    void Advance(float seconds) { m_Runtime.AdvanceSeconds(seconds, kFrame); }
    // Each call describes the interface as it is now. A section stored earlier does not change, so
    // the tests fetch it again after every action.
    nlohmann::ordered_json Hud() { return m_Runtime.FindObjectOfType<HudReport>()->Describe(); }
    // Waits 0.6 s after each try so that the next one is not refused while the weapon is still
    // busy. The result of Try is ignored; the loaded count shows whether the shots went off.
    void Fire(int shots) {
        for (int i = 0; i < shots; ++i) {
            m_Player->UseOnce.Try();
            Advance(0.6f);
        }
    }

    engine::Runtime m_Runtime;
    Player* m_Player = nullptr;
    WeaponPropertiesDisplayer* m_Panel = nullptr;
};

TEST_F(WeaponPanelTest, FiringRunningLowAndReloadingShowOnThePanel) {
    nlohmann::ordered_json weapon = Hud()["weapon"];
    ASSERT_EQ(weapon["shown"], true) << weapon.dump();
    EXPECT_EQ(weapon["icon"], "Icon Pistol");
    EXPECT_EQ(weapon["bullets"], 12) << "one image per round of the pistol's magazine";
    EXPECT_EQ(weapon["loaded"], 12);
    EXPECT_EQ(weapon["storage"], "60");
    EXPECT_EQ(weapon["fire_mode"], "SEMI");
    EXPECT_EQ(weapon["reload_hint"], false);

    Fire(1);
    weapon = Hud()["weapon"];
    EXPECT_EQ(weapon["loaded"], 11);
    const auto& ammo = m_Panel->GetSettings().AmmoDisplayer;
    EXPECT_EQ(m_Panel->BulletImages()[0]->GetColor(), ammo.BulletConsumedColor) << "the first round fired is image 0";
    EXPECT_EQ(m_Panel->BulletImages()[1]->GetColor(), ammo.NormalBulletColor);

    // 3 left of 12 is at most 30 per cent: low.
    Fire(8);
    weapon = Hud()["weapon"];
    EXPECT_EQ(weapon["loaded"], 3);
    EXPECT_EQ(weapon["reload_hint"], true);
    EXPECT_EQ(m_Panel->BulletImages()[11]->GetColor(), ammo.LowAmmoBulletColor) << "the rounds left turn red";

    ASSERT_TRUE(m_Player->Reload.TryStart());
    // Long enough for the reload to finish. It tops up the magazine with 12 - 3 = 9 rounds, which
    // takes storage from 60 to 51.
    Advance(4.0f);
    weapon = Hud()["weapon"];
    EXPECT_EQ(weapon["loaded"], 12);
    EXPECT_EQ(weapon["reload_hint"], false);
    EXPECT_EQ(weapon["storage"], "51") << "nine rounds came from storage";
    EXPECT_EQ(m_Panel->BulletImages()[0]->GetColor(), ammo.NormalBulletColor);
}

TEST_F(WeaponPanelTest, AMagazineLargerThanTheRowFillsTheRowWithoutReachingPastIt) {
    ItemContainer* holster = m_Player->Inventory()->GetContainerByName(InventoryContainerNames::Holster);
    ASSERT_NE(holster, nullptr);
    std::shared_ptr<SaveableItem> minigun;
    for (const auto& slot : *holster) {
        if (slot->HasItem() && slot->Item()->Name() == "Minigun") minigun = slot->Item();
    }
    ASSERT_NE(minigun, nullptr);
    // Taken before the switch, because afterwards the active item is the minigun and the pistol
    // could no longer be reached this way.
    const engine::Handle<EquipmentItem> pistol = m_Player->ActiveEquipmentItem.Get();
    ASSERT_TRUE(pistol);
    ASSERT_TRUE(m_Player->EquipItem.Try(minigun, false));
    Advance(3.0f);
    nlohmann::ordered_json weapon = Hud()["weapon"];
    EXPECT_EQ(weapon["icon"], "Icon Minigun");
    EXPECT_EQ(weapon["bullets"], 30) << "all the row has";
    // Firing makes the panel update its row for a magazine with more rounds than there are images,
    // the case in which an index could run past the end.
    Fire(2);
    EXPECT_EQ(Hud()["weapon"]["shown"], true);

    // The gun put away no longer writes to the panel.
    const nlohmann::ordered_json before = Hud()["weapon"];
    // Changes the ammo of the pistol that was put away. Were the panel still listening to it, the
    // section compared below would differ. The handle is checked first because the item may be
    // gone by now.
    if (EquipmentItem* old = pistol.Get()) old->CurrentAmmoInfo.Set({1, 7});
    EXPECT_EQ(Hud()["weapon"], before);
}

}  // namespace
}  // namespace Kestrel::UserInterface
