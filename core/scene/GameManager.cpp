/*
 * Refreshes the handles behind the accessors from the scene's fields, then passes the player to
 * the interface.
 */
#include "core/scene/GameManager.h"

#include "engine/log/Log.h"

namespace Kestrel {

void GameManager::OnEnable() {
    // Copied before the checks, so the accessors stay current even when nothing is bound.
    m_Player = myPlayer;
    m_CurrentInterface = GameplayUI;
    // A scene without either leaves the interface unbound.
    IInterfaceBinder* binder = GameplayUI.Get();
    Kestrel::Player* player = myPlayer.Get();
    if (binder == nullptr) return;
    if (player == nullptr) {
        engine::Log::Warning("GameManager on '{}' has an interface but no player to bind to it", Name());
        return;
    }
    binder->BindPlayer(*player);
}

}  // namespace Kestrel
