// Joins the player input to the level's on-screen controls once the scene is
// up: at its start every control has registered under its name, so the
// buttons are looked up by the names the input expects and bound to it. A
// level without controls leaves the input unbound (logged once).
#pragma once

#include "engine/core/Component.h"

namespace Kestrel::Content {

class PlayerControlsBinding final : public engine::Behaviour {
public:
    PlayerControlsBinding() = default;

    // How many buttons were bound at start.
    int BoundCount() const { return m_BoundCount; }

protected:
    void Start() override;

private:
    int m_BoundCount = 0;
};

}  // namespace Kestrel::Content
