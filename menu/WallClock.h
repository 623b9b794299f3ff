// The wall clock the daily rewards read: the system clock, moved by the run
// setting KESTREL_CLOCK_OFFSET_HOURS (whole or fractional hours, negative
// allowed) so a run can be played "tomorrow", and replaceable as a whole by
// tests. Everything that needs the date and time of day asks here.
#pragma once

#include <chrono>
#include <functional>

namespace Kestrel {

class WallClock {
public:
    // Microseconds: what the stored claim time keeps, so a stored time reads
    // back as exactly the time that was stored.
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
    using Source = std::function<TimePoint()>;

    static constexpr const char* OffsetSetting = "KESTREL_CLOCK_OFFSET_HOURS";

    // The source's time plus the run setting's offset.
    static TimePoint Now();
    // Replaces the system clock (tests); an empty source restores it.
    static void SetSource(Source source);
    // Back to the system clock, and the run setting read again on next use.
    static void Reset();
    // The run setting's offset; zero when unset or not a number (logged once).
    static std::chrono::microseconds Offset();
};

}  // namespace Kestrel
