/*
 * Builds a message colour code from a colour's red, green and blue; alpha is left out.
 */
#include "core/messages/ColorFormatter.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace Kestrel {

namespace {
constexpr const char* kColorCodePrefix = "#";

// For example, 0.2 becomes 51, printed as 33.
int ToByte(float channel) { return engine::Mathf::RoundToInt(engine::Mathf::Clamp01(channel) * 255.0f); }
}  // namespace

std::string ColorFormatter::ToColorCode(engine::Color color) {
    return fmt::format("{}{:02X}{:02X}{:02X}", kColorCodePrefix, ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}  // namespace Kestrel
