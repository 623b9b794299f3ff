/*
 * Turns a comma-separated list of NAME=VALUE entries into the settings of the local advert
 * network. FromEnvironment starts from the defaults and hands the variable's text to Apply, which
 * works through the entries from left to right, so a later entry overrides an earlier one. A bad
 * entry is noted and the rest still count.
 */
#include "engine/services/LocalAdvertSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view FallbackPrefix = "fallback.";
// A longer load or advert would only make a run look stuck.
constexpr float MaximumSeconds = 600.0f;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The number must fill the whole text, so "0.5x" is refused, as are "nan" and "inf", which
// from_chars would accept. A finite value outside the range is pulled in instead: fill=1.5 gives
// 1. On refusal the old value stays.
bool ReadFloat(std::string_view text, float low, float high, float& out) {
    float value = 0.0f;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = std::clamp(value, low, high);
    return true;
}

}  // namespace

bool LocalAdvertSettings::Apply(std::string_view text, bool fallback, std::string& error) {
    bool ok = true;
    auto fail = [&](std::string_view entry) {
        // Only the first bad entry is kept; it is copied because the view points into the caller's
        // text.
        if (ok) error = std::string(entry);
        ok = false;
    };
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (entry.empty()) continue;
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            fail(entry);
            continue;
        }
        std::string_view name = Trim(entry.substr(0, equals));
        const std::string_view value = Trim(entry.substr(equals + 1));
        if (name.starts_with(FallbackPrefix)) {
            // Skipped unread for the primary network, so a mistake in such an entry is reported
            // only by the fallback. For the fallback, order matters: "fill=0,fallback.fill=1" ends
            // with 1, but "fallback.fill=1,fill=0" ends with 0.
            if (!fallback) continue;
            name.remove_prefix(FallbackPrefix.size());
        }
        bool read = false;
        if (name == "fill") {
            read = ReadFloat(value, 0.0f, 1.0f, fill);
        } else if (name == "failure") {
            read = ReadFloat(value, 0.0f, 1.0f, failure);
        } else if (name == "delay") {
            read = ReadFloat(value, 0.0f, MaximumSeconds, loadDelay);
        } else if (name == "showfailure") {
            read = ReadFloat(value, 0.0f, 1.0f, showFailure);
        } else if (name == "countdown") {
            read = ReadFloat(value, 0.0f, MaximumSeconds, countdown);
        } else if (name == "init") {
            read = value == "fail" || value == "ok";
            if (read) initFails = value == "fail";
        } else if (name == "seed") {
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), seed);
            read = status == std::errc() && end == value.data() + value.size();
        }
        // An unknown name leaves read false and is reported just like a bad value.
        if (!read) fail(entry);
    }
    return ok;
}

LocalAdvertSettings LocalAdvertSettings::FromEnvironment(bool fallback) {
    LocalAdvertSettings settings;
    if (const char* text = std::getenv(EnvironmentVariable)) {
        std::string error;
        if (!settings.Apply(text, fallback, error)) {
            Log::Warning("{}: '{}' is not understood and is ignored", EnvironmentVariable, error);
        }
    }
    return settings;
}

}  // namespace engine
