// Colours as the rich-text colour code of messages ("#RRGGBB").
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Kestrel {

class ColorFormatter {
public:
    // Each channel clamped to 0..1 and written as two upper-case hex digits.
    static std::string ToColorCode(engine::Color color);
};

}  // namespace Kestrel
