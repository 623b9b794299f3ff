/*
 * Shows a count of filled heal slots and a low-health hint, each refreshed by player or inventory
 * events. OnAllBound subscribes and also runs both refreshes once, so the display is right before
 * the first event.
 */
#include "ui/vitals/HealsDisplayer.h"

#include <string>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"

namespace Kestrel::UserInterface {

void HealsDisplayer::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    RefreshCount();
    if (Kestrel::Inventory* inventory = GetInventory()) {
        inventory->ContainerChanged.AddListener(Callback<>::Bind(this, &HealsDisplayer::RefreshCount));
    }
    player->Healing.AddStopListener(Callback<>::Bind(this, &HealsDisplayer::OnHealingStopped));
    player->Health.AddChangeListener(Callback<float>::Bind(this, &HealsDisplayer::OnHealthChanged));
    OnHealthChanged(player->Health.Get());
}

void HealsDisplayer::RefreshCount() {
    engine::Text* text = m_Settings.HealsAmountText.Get();
    if (text == nullptr) return;
    Kestrel::Inventory* inventory = GetInventory();
    const ItemContainer* container =
        inventory == nullptr ? nullptr : inventory->GetContainerByName(m_Settings.HealsContainerName);
    // A missing inventory or container shows the dash, which differs from an existing container
    // with no items, shown as x0.
    if (container == nullptr) {
        text->SetText(NoContainerText);
        return;
    }
    int count = 0;
    for (const auto& slot : *container) {
        if (slot->HasItem()) ++count;
    }
    text->SetText(std::string(CountPrefix) + std::to_string(count));
}

void HealsDisplayer::OnHealthChanged(float health) {
    engine::CanvasGroup* hint = m_Settings.HealCanvas.Get();
    const Kestrel::Player* player = GetPlayer();
    if (hint == nullptr || player == nullptr) return;
    // Death is tested first, since 0 would also fall below a positive threshold. With a threshold
    // of 30, health 29 shows the hint and 30 hides it.
    if (player->Health.Get() == 0.0f) {
        hint->SetAlpha(0.0f);
    } else if (health < m_Settings.LowHealthThreshold) {
        hint->SetAlpha(1.0f);
    } else if (hint->GetGameObject().ActiveInHierarchy()) {
        hint->SetAlpha(0.0f);
    }
}

// Counts again once healing ends, in addition to the refresh on container changes.
void HealsDisplayer::OnHealingStopped() { RefreshCount(); }

}  // namespace Kestrel::UserInterface
