/*
 * Finds the manager, the player and the inventory for interface components, each lookup building
 * on the one before, so a missing link yields null all the way down.
 */
#include "ui/HudBehaviour.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"

namespace Kestrel::UserInterface {

// A handle to a destroyed manager turns empty, so the next call searches again; a failed search is
// repeated too.
UIManager* HudBehaviour::GetManager() const {
    if (!m_Manager) {
        UIManager* found = GetComponentInChildren<UIManager>(true);
        if (found == nullptr) found = GetComponentInParent<UIManager>(true);
        m_Manager = engine::Handle<UIManager>(found);
    }
    return m_Manager.Get();
}

Kestrel::Player* HudBehaviour::GetPlayer() const {
    const UIManager* manager = GetManager();
    return manager == nullptr ? nullptr : manager->Player();
}

Kestrel::Inventory* HudBehaviour::GetInventory() const {
    const Kestrel::Player* player = GetPlayer();
    return player == nullptr ? nullptr : player->Inventory().Get();
}

}  // namespace Kestrel::UserInterface
