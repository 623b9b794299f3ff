/*
 * Pause and Resume mirror each other across the player's pause activity, the clock, the panel and
 * the cursor. Without a player the rest still happens.
 */
#include "ui/PauseMenu.h"

#include "core/entity/Player.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "ui/Panel.h"

namespace Kestrel::UserInterface {

void PauseMenu::Pause() {
    if (Kestrel::Player* player = GetPlayer()) player->Pause.ForceStart();
    engine::Time::SetTimeScale(0.0f);
    if (Panel* panel = m_Settings.Panel.Get()) panel->SetVisible(true);
    engine::Input::SetCursorLockState(engine::CursorLockMode::None);
    engine::Input::SetCursorVisible(true);
}

void PauseMenu::Resume() {
    if (Kestrel::Player* player = GetPlayer()) player->Pause.ForceStop();
    // Sets normal speed whatever the scale was before the pause.
    engine::Time::SetTimeScale(1.0f);
    if (Panel* panel = m_Settings.Panel.Get()) panel->SetVisible(false);
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    engine::Input::SetCursorVisible(false);
    // The map panel may still be open when the game resumes; if it is hidden already, this does
    // nothing.
    if (Panel* map = m_Settings.MapSelectionPanel.Get()) map->SetVisible(false);
}

void PauseMenu::LoadScene(int /*index*/) { Resume(); }

void PauseMenu::ToggleMapSelection() {
    if (Panel* map = m_Settings.MapSelectionPanel.Get()) map->SetVisible(!map->IsVisible());
}

}  // namespace Kestrel::UserInterface
