// The player's way to ask for a heal: a tap on the on-screen heal control
// (or its key) starts the Healing activity, whose rules the heals manager
// applies. The control is found by name when the component starts; a scene
// without one simply offers no heal button.
#pragma once

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"

namespace engine {
class OnScreenButton;
}

namespace Kestrel {

class HealInput : public PlayerComponent {
public:
    static constexpr const char* HealControlName = "Heal";

    HealInput() = default;

    // A tap: the heal starts if the rules allow it.
    void RequestHeal();

protected:
    void Start() override;

private:
    engine::Handle<engine::OnScreenButton> m_Button;
};

}  // namespace Kestrel
