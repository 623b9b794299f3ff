/*
 * Tests what the interaction prompts show when the player's RaycastData changes: the plain prompt,
 * the swap prompt, the text and the swap dial. The fixture wires the interface to canvas objects
 * and binds it; a test then creates a pickup, aims the player at it through LookAt and reads the
 * animators, the dial or the pickup itself. Pickup has to run before LookAt is given an object,
 * because the collider passes between them through m_Collider. Equip fills the holster and the
 * player's hand, which turns a take into a swap.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/ui/PanelAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/RaycastData.h"
#include "items/inventory/ItemContainer.h"
#include "tests/ui/HudTestKit.h"
#include "ui/AnimatorParameters.h"
#include "ui/interaction/InteractionInterface.h"

namespace Kestrel::UserInterface {
namespace {

class InteractionInterfaceTest : public Testing::InventoryHudTest {
protected:
    void SetUp() override {
        // One slot is enough: a single item makes the holster full, which the swap tests depend
        // on.
        m_Inventory = &AddInventory({Kestrel::testing::Recipe("Holster", ItemContainerFlags::Hotbar, 1)});
        InteractionInterface::Settings settings;
        settings.MainAnimator = &Child("Prompt").AddComponent<engine::Animator>(Content::PromptAnimatorController());
        settings.SwapAnimator = &Child("Swap").AddComponent<engine::Animator>(Content::PromptAnimatorController());
        settings.MainText = &Add<engine::Text>("Text");
        settings.WeaponSwapping = {&Add<engine::Image>("Dial"), &Add<engine::Image>("Held"), &Add<engine::Image>("Ground")};
        m_Interface = &Add<InteractionInterface>("Interaction", settings);
        // Guns can be swapped, nothing else.
        m_Player.ItemIsSwappable.SetTryer(GenericTryerDelegate<std::shared_ptr<SaveableItem>>::Keyed(
            this, [](std::shared_ptr<SaveableItem> item) { return item != nullptr && item->Name() != "Rounds"; }));
        // Bind comes after the interface is added, since a component made after the first bind
        // gets no hooks.
        Bind();
    }
    // Targets the Hotbar flag that the holster carries, so a filled holster leaves the pickup no
    // free slot.
    ItemPickup& Pickup(const char* item, float swapTime = 2.0f) {
        engine::GameObject& object = engine::GameObject::Create(std::string("Pickup ") + item);
        m_Collider = &object.AddComponent<engine::BoxCollider>();
        ItemPickup::Settings settings;
        settings.Item = item;
        settings.SwapTime = swapTime;
        settings.TargetContainers = ItemContainerFlags::Hotbar;
        InteractiveObject::Settings interaction;
        interaction.InteractionText = "Take {}";
        return object.AddComponent<ItemPickup>(interaction, settings);
    }
    // Builds fresh RaycastData around the collider of the latest Pickup call; null clears the
    // data, as when the player looks away.
    void LookAt(InteractiveObject* object) {
        m_Player.RaycastData.Set(object == nullptr ? nullptr : std::make_shared<RaycastData>(m_Collider, object));
    }
    // Reads the Show flag, not the animation's progress, so a prompt counts as shown before any
    // frame has run. The name must belong to a canvas child with an animator, as neither lookup is
    // checked.
    bool Shown(const char* name) { return m_CanvasObject.GetTransform().Find(name)->GetGameObject().GetComponent<engine::Animator>()->GetBool(AnimatorParameters::Show); }
    // The same item goes into the slot and the hand, because a swap needs both a full target and
    // something held.
    void Equip(const char* item) {
        auto held = Make(item);
        m_Inventory->GetContainerByName("Holster")->Slot(0)->SetItem(held);
        m_Player.EquippedItem.Set(held);
    }

    Inventory* m_Inventory = nullptr;
    InteractionInterface* m_Interface = nullptr;
    engine::Collider* m_Collider = nullptr;
};

TEST_F(InteractionInterfaceTest, AFreeSlotShowsThePickupsTextAndNoSwap) {
    ItemPickup& pickup = Pickup("Rounds");
    pickup.RefreshInteractionText(*Make("Rounds", 5));
    LookAt(&pickup);
    EXPECT_TRUE(Shown("Prompt"));
    EXPECT_FALSE(Shown("Swap"));
    EXPECT_EQ(m_Interface->GetSettings().MainText->GetText(), pickup.InteractionText());
    EXPECT_NE(pickup.InteractionText().find("x 5"), std::string::npos) << "a stack above 1 shows its count";
    EXPECT_FALSE(pickup.RequiresSwap);
}

TEST_F(InteractionInterfaceTest, AFullTargetWhileHoldingAGunOffersTheSwapAndFillsTheDial) {
    Equip("Pistol");
    ItemPickup& pickup = Pickup("Rifle", 2.0f);
    LookAt(&pickup);
    EXPECT_TRUE(pickup.RequiresSwap);
    EXPECT_TRUE(Shown("Swap"));
    EXPECT_FALSE(Shown("Prompt"));
    EXPECT_EQ(m_Interface->SwapPickup(), &pickup);
    engine::Image& dial = *m_Interface->GetSettings().WeaponSwapping.SwapIcon;
    // With a swap time of 2, progress 0, 1 and 2 gives fills of 0, 0.5 and 1. A frame runs after
    // each change so the dial can follow.
    for (const float held : {0.0f, 1.0f, 2.0f}) {
        pickup.InterractionProgress = held;
        Frames(1);
        EXPECT_FLOAT_EQ(dial.FillAmount(), held / 2.0f) << held;
    }

    LookAt(nullptr);
    EXPECT_FALSE(pickup.RequiresSwap) << "looking away resets the pickup";
    EXPECT_FALSE(Shown("Swap"));
    EXPECT_FALSE(Shown("Prompt"));
}

TEST_F(InteractionInterfaceTest, HoldingNothingNeverOffersASwap) {
    // Fills the holster but leaves EquippedItem unset, so a full target alone must not lead to a
    // swap.
    m_Inventory->GetContainerByName("Holster")->Slot(0)->SetItem(Make("Pistol"));
    ItemPickup& pickup = Pickup("Rifle");
    LookAt(&pickup);
    EXPECT_FALSE(pickup.RequiresSwap);
    EXPECT_TRUE(Shown("Prompt"));
}

TEST_F(InteractionInterfaceTest, APickupWithoutASwapTimeShowsAFullDial) {
    Equip("Pistol");
    // A swap time of 0 cannot serve as the divisor for the fill, so the expected result is a full
    // dial.
    ItemPickup& pickup = Pickup("Rifle", 0.0f);
    LookAt(&pickup);
    Frames(1);
    EXPECT_FLOAT_EQ(m_Interface->GetSettings().WeaponSwapping.SwapIcon->FillAmount(), 1.0f);
}

TEST_F(InteractionInterfaceTest, APromptGoesWithItsObject) {
    ItemPickup& pickup = Pickup("Rounds");
    LookAt(&pickup);
    EXPECT_TRUE(Shown("Prompt"));
    // RaycastData is not cleared here, so the prompt has to go because the object is gone, not
    // because the player looked away.
    engine::Destroy(pickup.GetGameObject());
    Frames(2);
    EXPECT_FALSE(Shown("Prompt")) << "no prompt stuck for a taken pickup";
}

}  // namespace
}  // namespace Kestrel::UserInterface
