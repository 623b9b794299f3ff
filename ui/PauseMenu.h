// The pause menu: stops the game clock and shows the pause panel, and on
// resume starts the clock again and hides both its panels. Its operations
// are bound to interface buttons in the scene.
#pragma once

#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "ui/HudBehaviour.h"

namespace Kestrel::UserInterface {

class Panel;

class PauseMenu final : public HudBehaviour {
public:
    struct Settings {
        engine::Handle<UserInterface::Panel> Panel;
        engine::Handle<UserInterface::Panel> MapSelectionPanel;
        // Kept for scene wiring: the key binding table presses the pause button.
        bool UseKeyToPause = true;
        engine::KeyCode PauseKey = engine::KeyCode::Escape;
    };

    PauseMenu() = default;
    explicit PauseMenu(Settings settings) : m_Settings(std::move(settings)) {}

    void Pause();
    void Resume();
    // Resumes; the index is not used and the scene stays.
    void LoadScene(int index);
    void ToggleMapSelection();

    Settings& GetSettings() { return m_Settings; }

private:
    Settings m_Settings;
};

}  // namespace Kestrel::UserInterface
