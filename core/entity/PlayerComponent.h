// The base of a component that belongs to the player: like an entity
// component, it finds its Player on its own object or the nearest ancestor
// and keeps it. (Inside derived classes the type reads Kestrel::Player, since
// Player names the accessor there.)
#pragma once

#include <string_view>

#include "core/entity/EntityComponent.h"

namespace Kestrel {

class Player;

class PlayerComponent : public EntityComponent {
public:
    // None when neither the object nor an ancestor holds a Player.
    Kestrel::Player* Player() const;

protected:
    // The Player; without one, logs "<what> on '<object>' found no player on
    // the object or above it; disabled" and disables this component.
    Kestrel::Player* PlayerOrDisable(std::string_view what);

    PlayerComponent() = default;

private:
    mutable engine::Handle<Kestrel::Player> m_Player;
};

}  // namespace Kestrel
