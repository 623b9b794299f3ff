// A shooting-range target's tuning. It carries a speed for the scene to use
// and has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class MovingTarget final : public engine::Behaviour {
public:
    float m_MovingSpeed = 0.0f;
};

}  // namespace Kestrel
