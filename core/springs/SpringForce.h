// A kick for a transform spring as settings store it: the total change of
// velocity it adds and the number of physics steps it is spread over.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Kestrel {

struct SpringForce {
    // Per physics step: metres for position springs, degrees for rotation springs.
    engine::Vector3 Force;
    // Below 2 acts all at once.
    std::int32_t Distribution = 0;
};

}  // namespace Kestrel
