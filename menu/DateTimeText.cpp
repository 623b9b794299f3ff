/*
 * Converts between instants and local-time text with an explicit UTC offset. Format adds the
 * offset in force at that instant and prints it, and Parse reads the fields from left to right
 * through a shared position, then subtracts the printed offset. The text therefore names the same
 * instant even if the device's time zone changes between writing and reading.
 */
#include "menu/DateTimeText.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace Kestrel::DateTimeText {
namespace {

using namespace std::chrono;

// The local clock's distance from UTC at `time`, in seconds.
long LocalOffsetSeconds(WallClock::TimePoint time) {
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(time));
    std::tm local{};
    // A time that cannot be converted is treated as UTC. Otherwise tm_gmtoff is positive east of
    // Greenwich and includes daylight saving on that date.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    // On failure the position is left where it was, and a sign or space counts as a failure.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::string Format(WallClock::TimePoint time) {
    const long offset = LocalOffsetSeconds(time);
    const auto local = time + seconds{offset};
    // Rounds down, not towards zero, so instants before 1970 also get the right date and a time of
    // day that is not negative.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    // The size and the sign are printed apart: -12600 seconds gives 210 minutes, written as
    // "-03:30".
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count(),
                       offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<WallClock::TimePoint> Parse(std::string_view text) {
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, '-')) return std::nullopt;
    const auto mo = Digits(text, at, 2);
    if (!mo || !Expect(text, at, '-')) return std::nullopt;
    const auto d = Digits(text, at, 2);
    if (!d || !Expect(text, at, 'T')) return std::nullopt;
    const auto h = Digits(text, at, 2);
    if (!h || !Expect(text, at, ':')) return std::nullopt;
    const auto mi = Digits(text, at, 2);
    if (!mi || !Expect(text, at, ':')) return std::nullopt;
    const auto s = Digits(text, at, 2);
    // Digits cannot return a negative value, so upper limits are enough. A leap second, written as
    // 60, is refused.
    if (!s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

    long long micros = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // A seventh digit is refused instead of being rounded away.
            if (++count > 6) return std::nullopt;
            micros = micros * 10 + (text[at++] - '0');
        }
        if (count == 0) return std::nullopt;
        // Scales a short fraction to microseconds: ".25" reads as 25 with two digits, and four
        // more steps make it 250000.
        for (; count < 6; ++count) micros *= 10;
    }

    long offset = 0;
    // "Z" leaves the offset at 0. Text with neither "Z" nor a signed offset is refused, since its
    // instant would be unknown.
    if (Expect(text, at, 'Z')) {
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at++] == '-';
        const auto oh = Digits(text, at, 2);
        if (!oh || !Expect(text, at, ':')) return std::nullopt;
        const auto om = Digits(text, at, 2);
        if (!om || *oh > 23 || *om > 59) return std::nullopt;
        // "+01:00" gives 3600 and "-03:30" gives -12600.
        offset = (*oh * 60L + *om) * 60L * (negative ? -1 : 1);
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;

    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Refuses dates that do not exist, such as 30 February or month 13, before they are turned
    // into a day count.
    if (!date.ok()) return std::nullopt;
    const auto local = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + microseconds{micros};
    // 09:15:02 at +01:00 becomes 08:15:02 UTC.
    return WallClock::TimePoint{local - seconds{offset}};
}

}  // namespace Kestrel::DateTimeText
