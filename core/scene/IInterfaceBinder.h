// What the scene's game manager binds the player to: the in-game interface
// lives above the core, so the core names it only through this interface,
// which the interface's manager implements.
#pragma once

namespace Kestrel {

class Player;

class IInterfaceBinder {
public:
    virtual ~IInterfaceBinder() = default;
    virtual void BindPlayer(Player& player) = 0;
};

}  // namespace Kestrel
