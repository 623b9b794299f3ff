// A floor panel that gives way when told to: opening takes its colliders out
// of the world and hides it, so whatever stood on it falls. It opens once and
// stays open. The sandbox stands the player on one and wires a control to it.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel::Content {

class Trapdoor final : public engine::Behaviour {
public:
    Trapdoor() = default;

    void Open();
    bool IsOpen() const { return m_Open; }

private:
    bool m_Open = false;
};

}  // namespace Kestrel::Content
