// The text form of a stored date and time: ISO 8601 in the device's local
// time with its UTC offset and microseconds, "2026-12-30T09:15:02.250000+01:00".
// Parse reads back exactly the instant Format wrote, and refuses anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menu/WallClock.h"

namespace Kestrel::DateTimeText {

std::string Format(WallClock::TimePoint time);
// Also takes "Z" for UTC and 0 to 6 fraction digits; nothing before or after.
std::optional<WallClock::TimePoint> Parse(std::string_view text);

}  // namespace Kestrel::DateTimeText
