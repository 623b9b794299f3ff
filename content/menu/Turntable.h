// Turns its object slowly about the vertical axis, on the unscaled clock, so
// the gun on the showroom's stand shows every side.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel::Content {

class Turntable final : public engine::Behaviour {
public:
    float degreesPerSecond = 20.0f;

protected:
    void Update() override;
};

}  // namespace Kestrel::Content
