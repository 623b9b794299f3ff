/*
 * Hooks into the player's Healing activity as its start tryer and as a start and stop listener, so
 * this code runs when the activity is tried, begins and ends. The tryer picks the heal item and
 * puts it in the player's hands; the stop listener relies on that, because it uses up whatever is
 * equipped at that moment. Awake must succeed before anything else takes effect: m_Subscribed
 * gates both the report section and the unhooking.
 */
#include "items/heals/HealsManager.h"

#include "core/entity/Player.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "items/heals/HealsReport.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

namespace {

// Health is kept on a fixed scale: "full" is 100, whatever a vitals maximum says.
constexpr float FullHealth = 100.0f;

}  // namespace

// The constructor that takes Settings does not fill in this name, so its caller has to.
HealsManager::HealsManager() { m_Settings.HealsContainerName = InventoryContainerNames::Heals; }

void HealsManager::Awake() {
    Kestrel::Player* player = Player();
    if (player == nullptr) {
        engine::Log::Error("HealsManager on '{}' has no player above it; it is disabled", Name());
        SetEnabled(false);
        return;
    }
    player->Healing.SetStartTryer(TryerDelegate::Bind(this, &HealsManager::CanStartHealing));
    player->Healing.AddStartListener(Callback<>::Bind(this, &HealsManager::OnHealingStarted));
    player->Healing.AddStopListener(Callback<>::Bind(this, &HealsManager::ConsumeHealAndReequip));
    m_Subscribed = true;
}

void HealsManager::OnEnable() {
    if (!m_Subscribed) return;
    // The section reads the live counts when the report is written.
    const engine::Handle<HealsManager> self(this);
    // The callback holds a handle, not a bare this, because the report may be written after this
    // component is gone; the section is then null.
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(
        HealsReportSection, [self] { return self ? HealsReport(*self.Get()) : nlohmann::ordered_json(); });
}

void HealsManager::OnDestroy() {
    Kestrel::Player* player = Player();
    if (!m_Subscribed || player == nullptr) return;
    player->Healing.RemoveStartListener(Callback<>::Bind(this, &HealsManager::OnHealingStarted));
    player->Healing.RemoveStopListener(Callback<>::Bind(this, &HealsManager::ConsumeHealAndReequip));
    // Leaves Healing without a tryer bound to a destroyed object.
    player->Healing.SetStartTryer({});
}

std::shared_ptr<SaveableItem> HealsManager::GetHealItem() const {
    Kestrel::Player* player = Player();
    Inventory* inventory = player != nullptr ? player->Inventory().Get() : nullptr;
    // A missing player, inventory, storage container or heals container gives the same null as a
    // container with no filled slot, so callers need one test.
    if (inventory == nullptr || !inventory->HasContainerWithFlags(ItemContainerFlags::Storage)) return nullptr;
    ItemContainer* heals = inventory->GetContainerByName(m_Settings.HealsContainerName);
    if (heals == nullptr) return nullptr;
    for (const auto& slot : *heals) {
        if (slot->HasItem()) return slot->Item();
    }
    return nullptr;
}

bool HealsManager::CanStartHealing() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return false;
    if (player->Run.Active() && !m_Settings.HealWhileRunning) return false;
    // With the default settings, health 99.5 may heal and 100 may not.
    if (player->Health.Get() >= FullHealth && !m_Settings.HealWithMaxHealth) return false;
    if (player->Healing.Active()) return false;
    std::shared_ptr<SaveableItem> item = GetHealItem();
    if (!item) return false;
    // The checks above change nothing, so a refusal there leaves reload and aim running. From here
    // on the call acts on the player.
    if (player->Reload.Active()) player->Reload.ForceStop();
    if (player->Aim.Active()) player->Aim.ForceStop();
    // A heal item that cannot be held cannot heal: starting anyway would use
    // one up when the activity stops, with nothing healed.
    return player->EquipItem.Try(item, false);
}

void HealsManager::OnHealingStarted() {
    if (Kestrel::Player* player = Player()) m_HealthAtStart = player->Health.Get();
}

void HealsManager::ConsumeHealAndReequip() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    if (Inventory* inventory = player->Inventory().Get()) {
        if (const std::shared_ptr<SaveableItem>& held = player->EquippedItem.Get()) {
            // Counters move only when a unit really left storage. A heal begun at 40 health and
            // stopped at 75 records from 40 to 75.
            if (inventory->RemoveItems(held->Name(), 1, ItemContainerFlags::Storage) > 0) {
                ++m_HealsUsed;
                m_LastHealFrom = m_HealthAtStart;
                m_LastHealTo = player->Health.Get();
            }
        }
    }
    // Comes last because equipping changes EquippedItem, which the removal above reads to know
    // what to use up.
    player->EquipItem.Try(player->EquippedItem.GetPrevious(), false);
}

}  // namespace Kestrel
