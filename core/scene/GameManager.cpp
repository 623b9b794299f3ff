#include "core/scene/GameManager.h"

#include "engine/log/Log.h"

namespace Kestrel {

void GameManager::OnEnable() {
    m_Player = myPlayer;
    m_CurrentInterface = GameplayUI;
    // The in-level interface hands the player to every interface element
    // (GameplayUI->BindPlayer(myPlayer)); it is not part of the game yet.
    if (GameplayUI.Get() != nullptr) {
        engine::Log::Info("GameManager on '{}': the interface is not bound to the player yet", Name());
    }
}

}  // namespace Kestrel
