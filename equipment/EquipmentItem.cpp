/*
 * Carries out the item's side of being held: equip and unequip animation and effects, aim state,
 * and the ammunition counts. Wield binds the item's magazine property, and RefreshAmmoInfo turns
 * that property and the inventory's stock into CurrentAmmoInfo. The animator, queues and manager
 * are reached through the handler, so Wield has little effect until the handler is set.
 */
#include "equipment/EquipmentItem.h"

#include <algorithm>

#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

// The reload takes its rounds from here, so the count shown must come from here too.
constexpr ItemContainerFlags StorageMask = ItemContainerFlags::AmmoPouch;

}  // namespace

engine::Animator* EquipmentItem::GetAnimator() const {
    EquipmentHandler* handler = Handler.Get();
    return handler != nullptr ? handler->GetAnimator() : nullptr;
}

// The parameter runs opposite to what one might expect: 1 means not aiming and 0 means aiming.
void EquipmentItem::OnAimStop() {
    if (engine::Animator* animator = GetAnimator()) animator->SetInteger(AimStateParameter, 1);
}

void EquipmentItem::OnAimStart() {
    if (engine::Animator* animator = GetAnimator()) animator->SetInteger(AimStateParameter, 0);
}

void EquipmentItem::Wield(const std::shared_ptr<SaveableItem>& item) {
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(EquipSpeedParameter, m_BaseAnimation.EquipSpeed);
        animator->Play(EquipState);
    }

    // Replaced at every wield, and null for a null item, so the counts cannot keep reading the
    // magazine of an item held earlier.
    m_MagazineProperty = item ? item->GetProperty(ItemPropertyNames::Magazine) : nullptr;
    if (m_Ammo.NeedAmmoToUse) {
        if (m_MagazineProperty) {
            // Must precede the refresh, which reads the same property: the published count then
            // reflects the adjusted magazine.
            m_MagazineProperty->AdjustFloat(0.0f, 0.0f, static_cast<float>(m_Ammo.Settings.MagazineSize));
            RefreshAmmoInfo();
        } else {
            engine::Log::Error("{}{}{}", MissingMagazinePrefix, GetGameObject().Name(), MissingMagazineSuffix);
        }
    }

    if (EquipmentHandler* handler = Handler.Get()) {
        handler->QueueCameraForces(m_BaseCamera.EquipCamForces);
        handler->QueueSounds(m_BaseAudio.EquipSounds);
    }
}

void EquipmentItem::Unwield() {
    EquipmentHandler* handler = Handler.Get();
    if (handler != nullptr) {
        if (EquipmentManager* manager = handler->GetManager()) {
            // Played at once through the manager instead of the handler's queue, which the next
            // EquipItem empties. The camera forces below do use that queue, so any still pending
            // at the next equip are dropped.
            manager->PlaySound(m_BaseAudio.UnequipSounds, 1.0f, SelectionMethod::RandomExcludeLast);
        }
        handler->QueueCameraForces(m_BaseCamera.UnequipCamForces);
    }
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetTrigger(UnequipTrigger);
        animator->SetFloat(UnequipSpeedParameter, m_BaseAnimation.UnequipSpeed);
    }
}

int EquipmentItem::GetMagazineSize() const {
    const EquipmentHandler* handler = Handler.Get();
    if (handler == nullptr || !handler->GetCorrespondingItem()) return NoItemMagazineSize;
    return m_Ammo.Settings.MagazineSize;
}

// Sums the ammunition item over the containers that match StorageMask; rounds elsewhere in the
// inventory do not count. The sum is not capped here, only in RefreshAmmoInfo.
int EquipmentItem::GetStorageAmmo() const {
    const Kestrel::Player* player = Player();
    Inventory* inventory = player != nullptr ? player->Inventory().Get() : nullptr;
    if (inventory == nullptr) return 0;
    int count = 0;
    for (const auto& container : inventory->Containers()) {
        if (container->Matches(StorageMask)) count += container->CountItem(m_Ammo.Settings.AmmoItem);
    }
    return count;
}

// Returns the inventory's removal result, which callers should use instead of the requested count.
// It leaves the magazine property alone, so loading the rounds is the caller's job.
int EquipmentItem::TakeAmmoFromStorage(int count) {
    const Kestrel::Player* player = Player();
    Inventory* inventory = player != nullptr ? player->Inventory().Get() : nullptr;
    if (inventory == nullptr || count <= 0) return 0;
    return inventory->RemoveItems(m_Ammo.Settings.AmmoItem, count, StorageMask);
}

void EquipmentItem::RefreshAmmoInfo() {
    // Without the property the counts keep their previous value (the wield logged why).
    if (!m_Ammo.NeedAmmoToUse || !m_MagazineProperty) return;
    AmmoInfo info;
    // The cast drops any fraction, so 7.9 shows as 7.
    info.CurrentInMagazine = static_cast<int>(m_MagazineProperty->GetFloat().Current());
    // The shown stock is capped at StorageSize: 120 rounds with a size of 90 show as 90. The inner
    // max turns a negative size into 0, since std::clamp requires its upper bound not to be below
    // the lower.
    info.CurrentInStorage = std::clamp(GetStorageAmmo(), 0, std::max(0, m_Ammo.Settings.StorageSize));
    CurrentAmmoInfo.Set(info);
}

}  // namespace Kestrel
