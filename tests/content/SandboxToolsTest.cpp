// The sandbox's melee weapon, grenades and tools: picked up from the table
// into the belt, and held from there.
#include <gtest/gtest.h>

#include <string>

#include "content/equipment/ToolModels.h"
#include "content/items/ItemNames.h"
#include "core/lights/LightEffect.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Light.h"
#include "equipment/Compass.h"
#include "equipment/EquipmentItem.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/Flashlight.h"
#include "equipment/MeleeWeapon.h"
#include "equipment/ThrowingWeapon.h"
#include "items/interaction/ItemPickup.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

class SandboxToolsTest : public ::testing::Test {
protected:
    ItemContainer& Belt() const {
        return *run.player->Inventory()->GetContainerByName(InventoryContainerNames::Belt);
    }
    ItemContainer& Holster() const {
        return *run.player->Inventory()->GetContainerByName(InventoryContainerNames::Holster);
    }
    EquipmentHandler& Handler() const { return *run.playerRoot->GetComponentInChildren<EquipmentHandler>(); }

    // Picks up the table's pickup of that name; the item it held.
    std::shared_ptr<SaveableItem> PickUp(const std::string& pickupName) {
        engine::GameObject* object = engine::GameObject::Find(pickupName);
        EXPECT_NE(object, nullptr) << pickupName;
        if (object == nullptr) return nullptr;
        ItemPickup* pickup = object->GetComponent<ItemPickup>();
        std::shared_ptr<SaveableItem> item = pickup->Item();
        pickup->PickUp(*run.player);
        run.Advance(0.05f);
        return item;
    }

    void Hold(const std::shared_ptr<SaveableItem>& item) {
        run.player->EquipItem.Try(item, true);
        run.Advance(1.5f);
    }

    SandboxRun run;
};

TEST_F(SandboxToolsTest, APickedUpMacheteGoesOnTheBeltAndIsHeldAsAMeleeWeapon) {
    const int gunsBefore = Holster().CountItem(ItemNames::Pistol);
    const auto machete = PickUp("Machete Pickup");
    ASSERT_NE(machete, nullptr);
    EXPECT_EQ(Belt().CountItem(ItemNames::Machete), 1);
    // The guns stay where they were: nothing was swapped for it.
    EXPECT_EQ(Holster().CountItem(ItemNames::Pistol), gunsBefore);
    Hold(machete);
    EXPECT_NE(dynamic_cast<MeleeWeapon*>(Handler().GetEquipmentItem()), nullptr);
}

TEST_F(SandboxToolsTest, TheGrenadesAndTheToolsGoOnTheBeltAndCanBeHeld) {
    const auto grenades = PickUp("Grenade Pickup");
    const auto compass = PickUp("Compass Pickup");
    const auto flashlight = PickUp("Flashlight Pickup");
    EXPECT_EQ(Belt().CountItem(ItemNames::Grenade), 3);
    EXPECT_EQ(Belt().CountItem(ItemNames::Compass), 1);
    EXPECT_EQ(Belt().CountItem(ItemNames::Flashlight), 1);

    Hold(grenades);
    EXPECT_NE(dynamic_cast<ThrowingWeapon*>(Handler().GetEquipmentItem()), nullptr);

    Hold(compass);
    auto* held = dynamic_cast<Compass*>(Handler().GetEquipmentItem());
    ASSERT_NE(held, nullptr);
    // The model brought its rose under the weapon pivot, and the compass found it.
    ASSERT_NE(held->Rose(), nullptr);
    EXPECT_EQ(held->Rose()->GetGameObject().Name(), CompassRoseName);
    EXPECT_EQ(held->Rose()->Parent(), Handler().GetEquipmentSettings().Armature.Get());

    Hold(flashlight);
    // The compass took its rose away with it.
    EXPECT_EQ(Handler().GetEquipmentSettings().Armature->FindDepthFirst(CompassRoseName), nullptr);
    auto* torch = dynamic_cast<Flashlight*>(Handler().GetEquipmentItem());
    ASSERT_NE(torch, nullptr);
    ASSERT_NE(torch->Settings().Light.Get(), nullptr);
    EXPECT_TRUE(Handler().TryUseOnce(nullptr));
    run.Advance(1.0f);
    EXPECT_TRUE(torch->Settings().Light->IsPlaying());
}

// Seen on the HUD: after an emptied gun the reload hint stayed on screen
// with the machete in hand, although the weapon panel had gone.
TEST_F(SandboxToolsTest, TheReloadHintGoesWithTheWeaponPanelWhenABladeIsHeld) {
    const auto machete = PickUp("Machete Pickup");
    ASSERT_NE(machete, nullptr);
    // The holster's first gun, drawn in full.
    Hold(Holster().Slot(0)->Item());
    EquipmentItem* gun = Handler().GetEquipmentItem();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->NeedsAmmo());
    gun->CurrentAmmoInfo.Set({0, gun->CurrentAmmoInfo.Get().CurrentInStorage});
    run.Advance(0.5f);
    engine::GameObject* hint = engine::GameObject::Find("ReloadHint");
    ASSERT_NE(hint, nullptr);
    const auto seen = [hint] { return hint->ActiveInHierarchy() && engine::CanvasGroup::EffectOn(*hint).alpha > 0.01f; };
    ASSERT_TRUE(seen()) << "an empty magazine asks for a reload";

    Hold(machete);
    ASSERT_NE(dynamic_cast<MeleeWeapon*>(Handler().GetEquipmentItem()), nullptr);
    EXPECT_FALSE(seen());
}

}  // namespace
}  // namespace Kestrel::Content
