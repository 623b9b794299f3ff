// Stiffness and damping of a position and a rotation spring that work as a pair.
#pragma once

#include "core/springs/TransformSpring.h"

namespace Kestrel {

struct SpringSettings {
    TransformSpring::Data Position = TransformSpring::Data::Default();
    TransformSpring::Data Rotation = TransformSpring::Data::Default();

    static SpringSettings Default() { return {}; }
};

}  // namespace Kestrel
