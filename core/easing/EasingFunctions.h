// Easing curves: each maps a progress t in 0..1 to an eased value that is 0
// at 0 and 1 at 1 (elastic and back curves overshoot in between).
#pragma once

#include "core/easing/EasingType.h"

namespace Kestrel {

class EasingFunctions {
public:
    // A type outside the enumeration behaves as Linear.
    static float Evaluate(float t, EasingType type);

    // Moves t by delta / duration (backwards when reversing), kept in 0..1 and
    // stored back, and returns the curve's value there. A duration of 0 or
    // less completes at once: t becomes 1, or 0 when reversing.
    static float Advance(float& t, float duration, float delta, bool reverse, EasingType type);
};

}  // namespace Kestrel
