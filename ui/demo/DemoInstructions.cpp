/*
 * Keeps one flag, set in Awake and flipped by F12, and writes it to the overlay and the text
 * through Refresh, which has to follow each change.
 */
#include "ui/demo/DemoInstructions.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Kestrel::Demo {

void DemoInstructions::Awake() {
    m_InstructionsShown = m_Settings.InstructionsEnabledOnStart;
    Refresh();
}

void DemoInstructions::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F12)) return;
    m_InstructionsShown = !m_InstructionsShown;
    Refresh();
}

// The text names what the next press does, so a visible overlay reads "F12: HIDE INSTRUCTIONS".
void DemoInstructions::Refresh() {
    if (engine::GameObject* overlay = m_Settings.InstructionsObject.Get()) overlay->SetActive(m_InstructionsShown);
    if (engine::Text* text = m_Settings.MessageToggleText.Get()) {
        text->SetText(std::string(TogglePrefix) + (m_InstructionsShown ? ShownText : HiddenText) + ToggleSuffix);
    }
}

}  // namespace Kestrel::Demo
