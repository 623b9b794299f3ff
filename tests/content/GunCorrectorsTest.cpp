// Each holster gun of the sandbox holds its model's moving parts and rounds:
// the corrector finds every bone it names, and the rounds sit on their bones.
#include <gtest/gtest.h>

#include <string>

#include "content/equipment/GunModels.h"
#include "content/player/EquipmentRig.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "equipment/CartridgeObject.h"
#include "equipment/EquipmentCorrector.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/RevolverCyllinderCorrector.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// Holds the holster's guns one after another and looks at the corrector on the held model. The
// accessors look things up anew on each call because the item changes with the gun, so pointers
// taken from one gun should not be used after the next Hold.
class GunCorrectorsTest : public ::testing::Test {
protected:
    EquipmentHandler& Handler() const { return *run.playerRoot->GetComponentInChildren<EquipmentHandler>(); }
    // The corrector sits on the held item's own object; the result is null when that object has
    // none.
    EquipmentCorrector* Corrector() const {
        return Handler().GetItemTransform().GetGameObject().GetComponent<EquipmentCorrector>();
    }
    engine::Transform& Weapon() const { return Handler().GetItemObject()->GetTransform(); }

    // Equips what lies in the given holster slot, which must hold an item, then waits 1.5 s so
    // that the switch is over before anything is checked.
    void Hold(int slot) {
        ItemContainer& holster = *run.player->Inventory()->GetContainerByName(InventoryContainerNames::Holster);
        run.player->EquipItem.Try(holster.Slot(slot)->Item(), true);
        run.Advance(1.5f);
    }

    // A new sandbox for each test, as gtest builds the fixture afresh; shots fired in one test do
    // not empty a gun in another.
    SandboxRun run;
};

// What is expected of one gun's model once it is held.
struct GunLook {
    const char* gun;
    const char* movingPart;  // or none
    bool cylinder;
    int cartridges;
    // Bones right under the held weapon: the moving parts and the rounds not on one.
    int bonesOnTheWeapon;
};

TEST_F(GunCorrectorsTest, EveryGunFindsItsBonesAndPutsItsRoundsOnThem) {
    // Rows follow the holster's slot order, as one index picks both the row and the slot. For the
    // Shotgun, the pump and eight rounds make nine bones under the weapon; the Revolver's six
    // rounds ride on its cylinder, so only that one counts.
    const GunLook guns[] = {
        {"Pistol", SlideBone, false, 0, 1},  {"Revolver", nullptr, true, 6, 1}, {"Uzi", BoltBone, false, 0, 1},
        {"Shotgun", PumpBone, false, 8, 9},  {"AK47", BoltBone, false, 0, 1},   {"M4", BoltBone, false, 0, 1},
        {"Sniper", BoltBone, false, 0, 1},   {"Minigun", nullptr, false, 1, 1},
    };
    for (int slot = 0; slot < 8; ++slot) {
        const GunLook& look = guns[slot];
        SCOPED_TRACE(look.gun);
        Hold(slot);
        // Stops at once if the slot holds another gun than the row says; slot 0 must give "FP
        // Pistol".
        ASSERT_EQ(Handler().GetEquipmentItem()->GetGameObject().Name(), std::string("FP ") + look.gun);
        EquipmentCorrector* corrector = Corrector();
        ASSERT_NE(corrector, nullptr);
        const auto& parts = corrector->MovingParts().MovingParts;
        ASSERT_EQ(parts.size(), look.movingPart != nullptr ? 1u : 0u);
        for (const auto& part : parts) {
            ASSERT_NE(part.MovingPartBone.Get(), nullptr) << part.BoneName;
            EXPECT_EQ(part.MovingPartBone->Parent(), &Weapon()) << "it follows the pose and hides with the weapon";
        }
        // The cast gives null for a plain corrector, so this also checks that no other gun has a
        // cylinder.
        auto* revolver = dynamic_cast<RevolverCyllinderCorrector*>(corrector);
        EXPECT_EQ(revolver != nullptr, look.cylinder);
        if (revolver != nullptr) {
            EXPECT_NE(revolver->Cylinder().Cyllinder.Get(), nullptr);
        }
        ASSERT_EQ(static_cast<int>(corrector->CartridgeObjects().size()), look.cartridges);
        for (const auto& cartridge : corrector->CartridgeObjects()) {
            ASSERT_NE(cartridge.Get(), nullptr);
            EXPECT_TRUE(cartridge->GetGameObject().ActiveInHierarchy());
        }
        // The previous gun's bones went with its model.
        EXPECT_EQ(Weapon().ChildCount(), look.bonesOnTheWeapon);
    }
    // Counts over the whole run, so a warning logged during any of the eight switches fails the
    // test.
    EXPECT_EQ(run.log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(GunCorrectorsTest, TheRevolversCylinderTurnsAChamberAShotAndItsFiredRoundIsADarkCase) {
    // Slot 1 is the Revolver, as in the table above.
    Hold(1);
    auto* revolver = dynamic_cast<RevolverCyllinderCorrector*>(Corrector());
    ASSERT_NE(revolver, nullptr);
    engine::Transform* cylinder = revolver->Cylinder().Cyllinder.Get();
    ASSERT_NE(cylinder, nullptr);
    ASSERT_TRUE(run.player->UseOnce.Try());
    run.Advance(1.0f);
    // Six chambers share a full turn, 360 / 6 = 60 degrees, so one shot turns it by 60.
    EXPECT_NEAR(cylinder->LocalEulerAngles().z, 60.0f, 0.1f);
    // Despite its name, m_NewCartridgeMesh is the mesh that is active on a fired round and
    // inactive on one still to be fired. One shot was made, so round 0 shows it and round 1 does
    // not.
    const CartridgeObject* first = revolver->CartridgeObjects()[0].Get();
    EXPECT_TRUE(first->m_NewCartridgeMesh->ActiveSelf()) << "the spent case shows";
    EXPECT_FALSE(revolver->CartridgeObjects()[1]->m_NewCartridgeMesh->ActiveSelf());
}

TEST_F(GunCorrectorsTest, ThePistolsSlideStaysBackOnceItIsEmpty) {
    Hold(0);
    EquipmentCorrector* corrector = Corrector();
    ASSERT_NE(corrector, nullptr);
    engine::Transform* slide = corrector->MovingParts().MovingParts[0].MovingPartBone.Get();
    ASSERT_NE(slide, nullptr);
    // Measured before the first shot, as the reference for both the empty and the reloaded pose.
    const float rest = slide->LocalPosition().z;
    // Twelve shots empty the magazine. The quarter second between them lets the pistol accept the
    // next one, and a refused shot stops the test with its number.
    for (int shot = 0; shot < 12; ++shot) {
        ASSERT_TRUE(run.player->UseOnce.Try()) << shot;
        run.Advance(0.25f);
    }
    EXPECT_TRUE(corrector->IsInEmptyPose());
    // Empty, the slide rests 0.035 behind its starting place along its local z.
    EXPECT_NEAR(slide->LocalPosition().z, rest - 0.035f, 1e-4f);
    // The automatic reload brings it forward again.
    run.Advance(0.5f);
    // The slide must already be forward while the reload is still under way, not only once it is
    // done.
    EXPECT_TRUE(run.player->Reload.Active());
    EXPECT_NEAR(slide->LocalPosition().z, rest, 1e-4f);
}

}  // namespace
}  // namespace Kestrel::Content
