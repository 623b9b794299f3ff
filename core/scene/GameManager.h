// The gameplay scene's manager: names the scene's player and in-game
// interface, binds the two whenever it is enabled, and holds the blood
// effect the guns spawn on hits of living targets.
#pragma once

#include "core/entity/Singleton.h"
#include "core/scene/IInterfaceBinder.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"

namespace Kestrel {

class Player;

class GameManager : public Singleton<GameManager> {
public:
    GameManager() = default;

    // Set in the scene.
    engine::TemplateRef BloodParticle;
    engine::Handle<Kestrel::Player> myPlayer;
    // The in-game interface's manager (it implements the binder).
    engine::Handle<IInterfaceBinder> GameplayUI;

    // The player and interface in use, as of the last enable.
    Kestrel::Player* Player() const { return m_Player.Get(); }
    IInterfaceBinder* CurrentInterface() const { return m_CurrentInterface.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Handle<Kestrel::Player> m_Player;
    engine::Handle<IInterfaceBinder> m_CurrentInterface;
};

}  // namespace Kestrel
