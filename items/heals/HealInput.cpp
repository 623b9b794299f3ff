#include "items/heals/HealInput.h"

#include "core/entity/Player.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenButton.h"

namespace Kestrel {

void HealInput::Start() {
    m_Button = engine::Handle<engine::OnScreenButton>(
        dynamic_cast<engine::OnScreenButton*>(engine::Input::System().FindControl(HealControlName)));
    if (engine::OnScreenButton* button = m_Button.Get()) button->Clicked().AddListener(*this, &HealInput::RequestHeal);
    // Bound to this component, the tap is dropped with it.
}

void HealInput::RequestHeal() {
    if (Kestrel::Player* player = Player()) player->Healing.TryStart();
}

}  // namespace Kestrel
