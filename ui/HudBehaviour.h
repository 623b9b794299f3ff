// The base of every interface component that needs the player. The
// interface's manager calls the two hooks when it binds a player: every
// component gets OnPlayerBound before any gets OnAllBound. After that a
// component talks to gameplay only through the player's channels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {
class Player;
class Inventory;
}  // namespace Kestrel

namespace Kestrel::UserInterface {

class UIManager;

class HudBehaviour : public engine::Behaviour {
public:
    // Found on this object or below it, else above it; cached while it lives.
    UIManager* GetManager() const;
    // None without a manager or before the first bind.
    Kestrel::Player* GetPlayer() const;
    Kestrel::Inventory* GetInventory() const;

    virtual void OnPlayerBound() {}
    virtual void OnAllBound() {}

protected:
    HudBehaviour() = default;

private:
    mutable engine::Handle<UIManager> m_Manager;
};

// A component that only displays the player's state.
class HudDisplayer : public HudBehaviour {
public:
    void OnPlayerBound() override {}

protected:
    HudDisplayer() = default;
};

}  // namespace Kestrel::UserInterface
