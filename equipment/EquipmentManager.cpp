/*
 * Answers the player's equipment requests by checking conditions and passing the work to the model
 * in the first handler. An item change runs in two halves: StartEquip closes down the outgoing
 * model, sets a timer and publishes the new EquippedItem, and a later Update calls Wield, which
 * hands that item to the handler. While the timer runs, m_WieldPending blocks uses. Aiming eases
 * the field of view through one routine and scales the movement speed, and OnAimStop reverses
 * both. Awake has to come first, since it binds the tryers and fills the category table that the
 * swap and speed code look up.
 */
#include "equipment/EquipmentManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio/AudioUtils.h"
#include "core/audio/SoundPlayer.h"
#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentItem.h"
#include "equipment/FirstPersonArms.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

using ItemRef = std::shared_ptr<SaveableItem>;

engine::Camera* EquipmentManager::GetCamera() const {
    FirstPersonCamera* camera = m_Settings.WorldCamera.Get();
    return camera != nullptr ? camera->ViewCamera() : nullptr;
}

EquipmentHandler* EquipmentManager::GetHandler() const {
    return m_Settings.EquipmentHandlers.empty() ? nullptr : m_Settings.EquipmentHandlers.front().Get();
}

// Asked of the handler afresh on each call, because Wield changes the model. While a wield is
// pending this can still be the outgoing model, although player->EquippedItem already names the
// next item.
EquipmentItem* EquipmentManager::Item() const {
    EquipmentHandler* handler = GetHandler();
    return handler != nullptr ? handler->GetEquipmentItem() : nullptr;
}

void EquipmentManager::PlaySound(SoundPlayer& sound, float volumeFactor, SelectionMethod method) {
    sound.Play(method, m_AudioSource.Get(), volumeFactor);
}

void EquipmentManager::PlayOneShot(const engine::AudioClipRef& clip, float volume) {
    if (engine::AudioSource* source = m_AudioSource.Get(); source != nullptr && clip) source->PlayOneShot(clip, volume);
}

void EquipmentManager::Awake() {
    Kestrel::Player* player = Player();
    if (player == nullptr || GetHandler() == nullptr) {
        engine::Log::Error("Equipment manager on '{}' needs a player and an equipment handler; disabled",
                           GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    if (engine::Camera* camera = GetCamera()) camera->SetFieldOfView(m_Settings.NormalFOV);
    // No aim head bob applies until Wield supplies the one of the item in hand.
    if (FirstPersonCamera* view = m_Settings.WorldCamera.Get()) view->SetAimHeadbob(std::nullopt);

    engine::AudioSource* source =
        AudioUtils::CreateAudioSource(AudioSourceName, &GetTransform(), engine::Vector3::Zero(), false, 1.0f, 2.5f);
    m_AudioSource = engine::Handle<engine::AudioSource>(source);

    using ItemTryer = GenericTryerDelegate<ItemRef>;
    player->EquipItem.SetTryer(GenericTryerDelegate<ItemRef, bool>::Bind(this, &EquipmentManager::TryEquipItem));
    player->DestroyEquippedItem.SetTryer(
        GenericTryerDelegate<float>::Bind(this, &EquipmentManager::TryDestroyEquippedItem));
    player->SwapItems.SetTryer(ItemTryer::Bind(this, &EquipmentManager::TrySwapItems));
    player->ItemIsSwappable.SetTryer(ItemTryer::Bind(this, &EquipmentManager::IsEquippableCategory));
    player->ChangeFireMode.SetTryer(TryerDelegate::Bind(this, &EquipmentManager::TryChangeFireMode));
    player->ChangeArms.SetTryer(TryerDelegate::Bind(this, &EquipmentManager::TryChangeArms));
    player->UseOnce.SetTryer(TryerDelegate::Bind(this, &EquipmentManager::TryUseOnce));
    player->UseContinuously.SetTryer(TryerDelegate::Bind(this, &EquipmentManager::TryUseContinuously));
    player->Aim.SetStartTryer(TryerDelegate::Bind(this, &EquipmentManager::TryStartAim));
    player->Aim.AddStopListener(Callback<>::Bind(this, &EquipmentManager::OnAimStop));
    player->Reload.SetStartTryer(TryerDelegate::Bind(this, &EquipmentManager::TryStartReload));
    player->Reload.AddStopListener(Callback<>::Bind(this, &EquipmentManager::OnReloadStop));
    player->ObjectInProximity.AddChangeListener(
        Callback<bool>::Bind(this, &EquipmentManager::OnObjectInProximityChanged));

    // try_emplace keeps the first entry when a category is listed twice. The table has two uses:
    // its multipliers scale the movement speed, and being listed at all makes a category
    // swappable.
    for (const EquippableCategories& category : m_Settings.EquipableCategories) {
        m_CategorySpeedMultipliers.try_emplace(category.Category, category.MovementSpeedMultiplier);
    }
}

// The first wield spawns a model; it waits for Start so that every handler
// has woken (found its manager, made its audio source) first.
void EquipmentManager::Start() {
    Wield();
    for (const engine::Handle<EquipmentHandler>& handler : m_Settings.EquipmentHandlers) {
        if (EquipmentHandler* rig = handler.Get()) rig->ApplyArms(m_Settings.ArmsIndex);
    }
}

// Reads EquippedItem at the moment it runs, so the last of several quick requests wins. The
// handler has to take the item before its model is fetched. ActiveEquipmentItem is set even when
// there is no model, so that it does not go on naming the previous one.
void EquipmentManager::Wield() {
    Kestrel::Player* player = Player();
    EquipmentHandler* handler = GetHandler();
    if (player == nullptr || handler == nullptr) return;
    handler->EquipItem(player->EquippedItem.Get());
    EquipmentItem* item = handler->GetEquipmentItem();
    player->ActiveEquipmentItem.Set(engine::Handle<EquipmentItem>(item));
    if (item == nullptr) return;
    if (engine::Camera* view = m_Settings.ViewCamera.Get()) view->SetFieldOfView(item->General().FieldOfView);
    if (FirstPersonCamera* world = m_Settings.WorldCamera.Get()) world->SetAimHeadbob(item->GetAimCameraHeadbob());
}

// Refuses the item already equipped, which includes none on top of none. Passing no item while one
// is equipped is accepted and empties the hands.
bool EquipmentManager::TryEquipItem(ItemRef item, bool instant) {
    Kestrel::Player* player = Player();
    if (player == nullptr || item == player->EquippedItem.Get()) return false;
    StartEquip(std::move(item), instant);
    return true;
}

// Begins the change and leaves the wield to Update. With the clock at 12.0 and an UnequipTime of
// 0.5 the wield is due after 12.5; an instant change, or one with no model in hand, is due after
// 12.0, on the first Update with a later clock. A request made during the wait restarts the timer.
void EquipmentManager::StartEquip(ItemRef item, bool instant) {
    Kestrel::Player* player = Player();
    m_WieldPending = true;
    m_WieldTime = engine::Time::Now();
    EquipmentHandler* handler = GetHandler();
    if (EquipmentItem* current = Item()) {
        // The reload and the use are ended while the outgoing model is still in hand, so their
        // stop calls reach that model and not its successor. Only then is it unwielded.
        if (player->Reload.Active()) player->Reload.ForceStop();
        if (handler->UsingItem.Active()) {
            handler->UsingItem.ForceStop();
            current->OnUseEnd();
        }
        current->Unwield();
        if (!instant) m_WieldTime += current->BaseAnimation().UnequipTime;
    }
    player->EquippedItem.Set(std::move(item));
}

void EquipmentManager::Update() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    // A reload has no timer here: it is polled every frame and ends once the item reports that it
    // is done. Starting to run cuts it short first, unless reloading while running is allowed.
    if (player->Reload.Active()) {
        if (player->Run.Active() && !m_Settings.ReloadWhileRunning) {
            player->Reload.ForceStop();
        } else if (EquipmentItem* item = Item(); item == nullptr) {
            engine::Log::Error("{}", ReloadWithoutItemError);
        } else if (item->IsDoneReloading()) {
            player->Reload.ForceStop();
        }
    }
    if (m_WieldPending && engine::Time::Now() > m_WieldTime) {
        Wield();
        m_WieldPending = false;
    }
}

bool EquipmentManager::TryUse(bool continuously) {
    Kestrel::Player* player = Player();
    EquipmentHandler* handler = GetHandler();
    EquipmentItem* item = Item();
    if (player == nullptr || item == nullptr || player->Pause.Active() || player->Run.Active() || m_WieldPending) {
        return false;
    }
    const EquipmentItem::AmmoInfo ammo = item->CurrentAmmoInfo.Get();
    // With 0 rounds loaded and 30 in reserve the use turns into a reload attempt and is refused.
    // With 0 and 0 it carries on, and the item itself decides what an empty use does.
    if (ammo.CurrentInMagazine == 0 && m_Settings.ReloadIfDryFire && ammo.CurrentInStorage > 0) {
        player->Reload.TryStart();
        return false;
    }
    const EquipmentItem::GeneralSettings& general = item->General();
    // The stamina test is strict: a cost of 10 needs more than 10 left. A cost of 0 skips the
    // test, so an exhausted player can still use such an item.
    bool allowed = (player->IsGrounded.Get() || general.UseWhileAirborne) &&
                   (general.StaminaTakePerUse == 0.0f || player->Stamina.Get() > general.StaminaTakePerUse);
    if (!general.CanStopReloading && player->Reload.Active()) allowed = false;
    if (!allowed) return false;
    if (engine::Time::Now() <= handler->EquipTime() + item->BaseAnimation().EquipTime) return false;

    bool used = false;
    if (continuously) {
        used = handler->TryUseContinuously(GetCamera());
    } else {
        // A single use with a round loaded may interrupt the reload. It is stopped before the item
        // is asked, so the item no longer sees a reload in progress.
        if (player->Reload.Active() && general.CanStopReloading && ammo.CurrentInMagazine >= 1) {
            player->Reload.ForceStop();
        }
        used = handler->TryUseOnce(GetCamera());
    }
    // Stamina is charged after the item accepts, so a refused use costs nothing.
    if (used && general.StaminaTakePerUse > 0.0f) {
        player->Stamina.Set(std::max(0.0f, player->Stamina.Get() - general.StaminaTakePerUse));
    }
    return used;
}

bool EquipmentManager::TryStartAim() {
    Kestrel::Player* player = Player();
    EquipmentItem* item = Item();
    if (player == nullptr || player->Aim.Active() || item == nullptr || !item->General().EnableAiming ||
        !item->CanAim()) {
        return false;
    }
    // Counts from the scheduled wield time, so it covers a pending change as well: a wield due at
    // 12.5 with an EquipTime of 0.6 keeps aiming refused until after 13.1.
    if (engine::Time::Now() <= m_WieldTime + item->BaseAnimation().EquipTime) return false;
    if (player->Pause.Active() || player->Run.Active() || player->Reload.Active()) return false;
    // The effects begin after the last check, so a refused aim leaves view and speed as they were.
    StartFOVChange(m_Settings.AimFOV);
    SetMovementSpeedFactor(m_Settings.AimPlayerSpeedMultiplier);
    item->OnAimStart();
    return true;
}

void EquipmentManager::OnAimStop() {
    // Needed even though StartFOVChange stops the routine too: if the view is still exactly at
    // NormalFOV no new change starts, and the old one would go on zooming in after the aim has
    // ended.
    if (m_FOVRoutine.IsRunning()) StopRoutine(m_FOVRoutine);
    engine::Camera* camera = GetCamera();
    if (camera != nullptr && camera->FieldOfView() != m_Settings.NormalFOV) StartFOVChange(m_Settings.NormalFOV);
    // A factor of 1 brings back the held category's own multiplier, not necessarily full speed.
    SetMovementSpeedFactor(1.0f);
    if (EquipmentItem* item = Item()) item->OnAimStop();
}

// Keeps a single routine alive, since two with different targets would pull the view back and
// forth.
void EquipmentManager::StartFOVChange(float target) {
    if (m_FOVRoutine.IsRunning()) StopRoutine(m_FOVRoutine);
    m_FOVRoutine = StartRoutine(ChangeFOV(target));
}

// Moves at a constant rate: at 30 degrees per second, 75 to 45 takes one second, or 0.6 degrees in
// a frame of 0.02 seconds. The min and max stop the last step exactly on the target, which is what
// lets the tiny tolerance above end the loop.
engine::Routine EquipmentManager::ChangeFOV(float target) {
    while (true) {
        engine::Camera* camera = GetCamera();
        if (camera == nullptr) co_return;
        const float current = camera->FieldOfView();
        if (std::abs(current - target) <= std::numeric_limits<float>::epsilon()) co_return;
        const float step = m_Settings.FOVSetSpeed * engine::Time::DeltaTime();
        camera->SetFieldOfView(current < target ? std::min(target, current + step) : std::max(target, current - step));
        co_await engine::NextFrame{};
    }
}

// Combines the aim factor with the held category's multiplier: 0.9 for the category and 0.8 for
// aiming give 0.72. Empty hands use the factor alone. An item without a definition or with an
// unlisted category leaves the current speed untouched.
void EquipmentManager::SetMovementSpeedFactor(float factor) {
    Kestrel::Player* player = Player();
    EquipmentHandler* handler = GetHandler();
    if (player == nullptr || handler == nullptr) return;
    const ItemRef& held = handler->GetCorrespondingItem();
    if (!held) {
        player->MovementSpeedFactor.Set(factor);
        return;
    }
    const ItemData* data = held->GetItemData();
    if (data == nullptr) return;
    const auto found = m_CategorySpeedMultipliers.find(data->Category());
    if (found != m_CategorySpeedMultipliers.end()) player->MovementSpeedFactor.Set(found->second * factor);
}

bool EquipmentManager::TryStartReload() {
    Kestrel::Player* player = Player();
    EquipmentItem* item = Item();
    if (player == nullptr) return false;
    if (item == nullptr && !player->ActiveEquipmentItem.Get()) return false;
    if (player->Run.Active() && !m_Settings.ReloadWhileRunning) return false;
    // The handler may be between models; the item being wielded answers then.
    if (item == nullptr) item = player->ActiveEquipmentItem.Get().Get();
    const bool started = item->TryStartReload();
    // Aiming ends once the item has accepted the reload, so a refused reload does not lower the
    // sights.
    if (started && player->Aim.Active() && !m_Settings.AimWhileReloading) player->Aim.ForceStop();
    return started;
}

void EquipmentManager::OnReloadStop() {
    if (EquipmentItem* item = Item()) item->OnReloadStop();
}

bool EquipmentManager::TryChangeFireMode() {
    Kestrel::Player* player = Player();
    if (player == nullptr || player->Reload.Active() || player->Run.Active()) return false;
    EquipmentItem* item = player->ActiveEquipmentItem.Get().Get();
    return item != nullptr && item->TryChangeFireMode();
}

bool EquipmentManager::TryChangeArms() {
    const std::shared_ptr<const FirstPersonArms> arms = FirstPersonArms::GetDefault();
    const int count = arms ? arms->GetArmsCount() : 0;
    if (count <= 1) return false;
    // Steps through the arms and wraps round: with three sets the index goes 0, 1, 2, 0.
    m_Settings.ArmsIndex = m_Settings.ArmsIndex + 1 >= count ? 0 : m_Settings.ArmsIndex + 1;
    if (EquipmentHandler* handler = GetHandler()) handler->ApplyArms(m_Settings.ArmsIndex);
    return true;
}

// Being listed is what counts, so a category with a multiplier of 1 is still equippable. No item,
// or one without a definition, is logged and refused.
bool EquipmentManager::IsEquippableCategory(ItemRef item) {
    const ItemData* data = item ? item->GetItemData() : nullptr;
    if (data == nullptr) {
        engine::Log::Error(fmt::runtime(NoDefinitionError), item ? item->Name() : std::string("none"));
        return false;
    }
    return m_CategorySpeedMultipliers.count(data->Category()) != 0;
}

bool EquipmentManager::TrySwapItems(ItemRef item) {
    Kestrel::Player* player = Player();
    if (player == nullptr) return false;
    const ItemRef equipped = player->EquippedItem.Get();
    if (!equipped || !IsEquippableCategory(equipped) || !IsEquippableCategory(item)) return false;
    Inventory* inventory = player->Inventory().Get();
    if (inventory == nullptr) return false;
    // Without the slot the pickup's item would have nowhere to go once the
    // held one is dropped: refuse before anything moves.
    ItemSlot* slot = inventory->FindSlotOfItem(equipped.get());
    if (slot == nullptr) return false;
    // The slot was looked up before this call because the item leaves the inventory here. A failed
    // drop returns with the equipped item and the slot not yet touched by this method.
    if (!inventory->TryDropItem(equipped, true)) return false;
    player->DestroyEquippedItem.Try(0.0f);
    // Instant, so the new item does not wait for the unequip time of the one just dropped.
    player->EquipItem.Try(item, true);
    slot->SetItem(item);
    return true;
}

bool EquipmentManager::TryDestroyEquippedItem(float delay) {
    Kestrel::Player* player = Player();
    if (player == nullptr || !player->EquippedItem.Get()) return false;
    if (delay <= 0.0f) {
        // The inventory goes first, while EquippedItem still supplies the pointer to remove.
        if (Inventory* inventory = player->Inventory().Get()) inventory->RemoveItem(player->EquippedItem.Get().get());
        player->EquippedItem.Set(nullptr);
    }
    return true;
}

// Reacts to an object coming near; its leaving does not resume the aim.
void EquipmentManager::OnObjectInProximityChanged(bool inProximity) {
    Kestrel::Player* player = Player();
    if (player != nullptr && Item() != nullptr && inProximity && player->Aim.Active()) player->Aim.ForceStop();
}

}  // namespace Kestrel
