/*
 * Turns changes of the looked-at object into either the main prompt or the swap prompt.
 * OnRaycastChanged stores the new look, asks OffersSwap whether taking the object means a swap,
 * and marks the pickup accordingly. The marked pickup is remembered in m_SwapPickup, from which
 * Update feeds the progress dial and through which the mark is removed again.
 */
#include "ui/interaction/InteractionInterface.h"

#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/RaycastData.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"
#include "ui/AnimatorParameters.h"

namespace Kestrel::UserInterface {
namespace {

// An item without data clears the sprite, so the icon of the previous item does not stay on
// display.
void ShowIcon(const engine::Handle<engine::Image>& image, const SaveableItem& item) {
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    const ItemData* data = item.GetItemData();
    target->SetSprite(data == nullptr ? nullptr : data->Icon());
}

}  // namespace

void InteractionInterface::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    player->RaycastData.AddChangeListener(
        Callback<std::shared_ptr<RaycastData>>::Bind(this, &InteractionInterface::OnRaycastChanged));
    player->EquippedItem.AddChangeListener(
        Callback<std::shared_ptr<SaveableItem>>::Bind(this, &InteractionInterface::OnEquippedItemChanged));
}

// Records the state even when an animator is missing, since Update and the getters read the flags
// and not the animators.
void InteractionInterface::ShowPrompts(bool main, bool swap) {
    if (engine::Animator* animator = m_Settings.MainAnimator.Get()) animator->SetBool(AnimatorParameters::Show, main);
    if (engine::Animator* animator = m_Settings.SwapAnimator.Get()) animator->SetBool(AnimatorParameters::Show, swap);
    m_PromptShown = main;
    m_SwapShown = swap;
}

void InteractionInterface::OnRaycastChanged(std::shared_ptr<RaycastData> data) {
    m_RaycastData = data;
    if (data == nullptr || !data->IsInteractable()) {
        ShowPrompts(false, false);
        // The mark must come off before the handle is dropped; afterwards this class could no
        // longer reach the pickup, which would go on requiring a swap.
        if (ItemPickup* pickup = m_SwapPickup.Get()) pickup->RequiresSwap = false;
        m_SwapPickup.Reset();
        return;
    }
    // Leaves the swap prompt as it was until the checks below decide on it.
    ShowPrompts(true, m_SwapShown);
    if (!m_Settings.WeaponSwapping.SwapIcon) return;
    if (engine::Text* text = m_Settings.MainText.Get(); text != nullptr && data->InteractiveObject() != nullptr) {
        text->SetText(data->InteractiveObject()->InteractionText());
    }
    ItemPickup* pickup = nullptr;
    if (OffersSwap(pickup)) {
        m_SwapPickup = engine::Handle<ItemPickup>(pickup);
        pickup->RequiresSwap = true;
        // OffersSwap returned true, so the player, the held item and the pickup's item are all
        // non-null, which these dereferences rely on.
        ShowIcon(m_Settings.WeaponSwapping.EquippedItemImg, *GetPlayer()->EquippedItem.Get());
        ShowIcon(m_Settings.WeaponSwapping.GroundItemImg, *pickup->Item());
        SetSwapPromptVisible(true);
        return;
    }
    SetSwapPromptVisible(false);
}

// A swap is offered only if both the held item and the one on the ground are swappable and the
// container the pickup goes to is full; with room left it is simply picked up. The out parameter
// can be set even when the result is false, so use it only on true.
bool InteractionInterface::OffersSwap(ItemPickup*& pickup) {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return false;
    const std::shared_ptr<SaveableItem> equipped = player->EquippedItem.Get();
    if (equipped == nullptr || !player->ItemIsSwappable.Try(equipped)) return false;
    // Reads the look that OnRaycastChanged has just stored, so it must be called after that
    // assignment. Interactive objects of other kinds give null here.
    pickup = dynamic_cast<ItemPickup*>(m_RaycastData->InteractiveObject());
    if (pickup == nullptr || pickup->Item() == nullptr) return false;
    if (!player->ItemIsSwappable.Try(pickup->Item())) return false;
    Kestrel::Inventory* inventory = GetInventory();
    if (inventory == nullptr) return false;
    const ItemContainer* target = inventory->GetContainerWithFlags(pickup->TargetContainers());
    return target != nullptr && target->IsFull();
}

// Takes the look from the player and not from m_RaycastData. For an interactable object exactly
// one of the two prompts is up, for none both go down, and for an object that is not interactable
// they stay as they are.
void InteractionInterface::SetSwapPromptVisible(bool show) {
    const Kestrel::Player* player = GetPlayer();
    const std::shared_ptr<RaycastData> current = player == nullptr ? nullptr : player->RaycastData.Get();
    if (current == nullptr) {
        ShowPrompts(false, false);
    } else if (current->IsInteractable()) {
        ShowPrompts(!show, show);
    }
    if (ItemPickup* pickup = m_SwapPickup.Get(); pickup != nullptr && !show) pickup->RequiresSwap = false;
}

void InteractionInterface::OnEquippedItemChanged(std::shared_ptr<SaveableItem> item) {
    if (item != nullptr) ShowIcon(m_Settings.WeaponSwapping.EquippedItemImg, *item);
    SetSwapPromptVisible(item != nullptr);
}

// Progress is in the same unit as the swap time: 0.5 of a swap time of 2 fills a quarter of the
// dial.
void InteractionInterface::SetSwapProgress(float progress) {
    engine::Image* icon = m_Settings.WeaponSwapping.SwapIcon.Get();
    const ItemPickup* pickup = m_SwapPickup.Get();
    if (icon == nullptr || pickup == nullptr) return;
    // A pickup without a swap time swaps at once: the dial is full.
    icon->SetFillAmount(pickup->SwapTime() > 0.0f ? progress / pickup->SwapTime() : 1.0f);
}

void InteractionInterface::Update() {
    // The looked-at object went (taken, destroyed) without a new look: its prompt must not stay up.
    if (m_RaycastData != nullptr && (m_PromptShown || m_SwapShown) && m_RaycastData->InteractiveObject() == nullptr) {
        // Passing null also clears the stored look and both flags, so this branch does not run
        // again on the next frame.
        OnRaycastChanged(nullptr);
        return;
    }
    if (const ItemPickup* pickup = m_SwapPickup.Get()) SetSwapProgress(pickup->InterractionProgress);
}

}  // namespace Kestrel::UserInterface
