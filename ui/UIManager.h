// The root of the in-game interface: it sits on the interface canvas, takes
// the player from the scene's game manager and hands it to every interface
// component below it in two passes (first OnPlayerBound, then OnAllBound), so
// that a component may rely in the second pass on what any other set up in
// the first. It also opens and closes the item wheel while its key (or its
// on-screen control) is held, and tells listeners of every primary press.
#pragma once

#include <string>
#include <vector>

#include "core/events/Activity.h"
#include "core/events/Message.h"
#include "core/events/Value.h"
#include "core/scene/IInterfaceBinder.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Canvas;
}

namespace Kestrel {
class Player;
}

namespace Kestrel::UserInterface {

class HudBehaviour;

class UIManager final : public engine::Behaviour, public IInterfaceBinder {
public:
    struct Settings {
        // Held to keep the item wheel open.
        engine::KeyCode ItemWheelKey = engine::KeyCode::Tab;
        // The on-screen control a finger holds for the same; empty for none.
        std::string ItemWheelControl;
    };

    UIManager() = default;
    explicit UIManager(Settings settings) : m_Settings(std::move(settings)) {}

    // Kept for scene wiring; nothing in the game sets or reads them.
    Value<bool> Dragging{false};
    Value<bool> DraggingItem{false};
    // Sent in every frame in which the primary mouse button goes down.
    Message<> PointerDown;
    // Nothing starts or observes it.
    Activity OnConsoleOpened{"OnConsoleOpened"};
    // Active while the item wheel is open; the wheel installs both tryers.
    Activity ItemWheel{"ItemWheel"};

    void BindPlayer(Kestrel::Player& player) override;

    // None before the first bind.
    Kestrel::Player* Player() const { return m_Player.Get(); }
    engine::Canvas* GetCanvas() const { return m_Canvas.Get(); }
    // The interface canvas: by default the canvas on this object.
    void SetCanvas(engine::Canvas* canvas);
    const std::vector<engine::Handle<HudBehaviour>>& HudBehaviours() const { return m_HudBehaviours; }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool ItemWheelHeld() const;

    Settings m_Settings;
    engine::Handle<Kestrel::Player> m_Player;
    engine::Handle<engine::Canvas> m_Canvas;
    std::vector<engine::Handle<HudBehaviour>> m_HudBehaviours;
    bool m_Collected = false;
};

}  // namespace Kestrel::UserInterface
