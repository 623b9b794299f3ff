/*
 * Looks the player up on first use and caches the handle; one variant also disables the component
 * when no player is found.
 */
#include "core/entity/PlayerComponent.h"

#include "engine/log/Log.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

Kestrel::Player* PlayerComponent::Player() const {
    // A failed lookup is not remembered, so the next call searches again.
    if (!m_Player) m_Player = engine::Handle<Kestrel::Player>(GetComponentInParent<Kestrel::Player>(true));
    return m_Player.Get();
}

Kestrel::Player* PlayerComponent::PlayerOrDisable(std::string_view what) {
    if (Kestrel::Player* player = Player()) return player;
    engine::Log::Error("{} on '{}' found no player on the object or above it; disabled", what, GetGameObject().Name());
    SetEnabled(false);
    return nullptr;
}

}  // namespace Kestrel
