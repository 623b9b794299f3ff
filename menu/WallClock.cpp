/*
 * Adds an offset to a base time, with both kept in one function-local state. The base comes from
 * the installed source or else the system clock. The offset is read from the environment on first
 * use and then cached, so a bad setting is not parsed and logged again until Reset clears it.
 */
#include "menu/WallClock.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace Kestrel {
namespace {

struct ClockState {
    WallClock::Source source;
    std::optional<std::chrono::microseconds> offset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::chrono::microseconds ReadOffset() {
    const char* text = std::getenv(WallClock::OffsetSetting);
    if (text == nullptr || *text == '\0') return std::chrono::microseconds{0};
    char* end = nullptr;
    const double hours = std::strtod(text, &end);
    // A year either way is more than any test needs and keeps the sum far from overflow.
    constexpr double Limit = 24.0 * 366.0;
    // No digits leave end at text, trailing characters as in "5h" leave *end non-zero, and "nan"
    // needs the finite check because comparing it with Limit is false.
    if (end == text || *end != '\0' || !std::isfinite(hours) || std::abs(hours) > Limit) {
        engine::Log::Warning("{}='{}' is not a number of hours within a year; the clock is not moved",
                             WallClock::OffsetSetting, text);
        return std::chrono::microseconds{0};
    }
    // 1.5 hours becomes 1.5 * 3600 * 1e6 = 5,400,000,000 microseconds.
    return std::chrono::microseconds{static_cast<long long>(std::llround(hours * 3600.0 * 1e6))};
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    ClockState& state = State();
    // The offset is added to a replaced source's time as well.
    const TimePoint base = state.source
                               ? state.source()
                               : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    return base + Offset();
}

void WallClock::SetSource(Source source) { State().source = std::move(source); }

void WallClock::Reset() {
    State().source = nullptr;
    State().offset.reset();
}

std::chrono::microseconds WallClock::Offset() {
    ClockState& state = State();
    if (!state.offset) state.offset = ReadOffset();
    return *state.offset;
}

}  // namespace Kestrel
