/*
 * Turns remote configuration text into checked JSON values and back, reporting problems in the
 * returned structs instead of throwing. Downloaded text and the stored copy pass through the same
 * value check, so both obey one rule for keys and types. A document that is not an object is
 * refused whole, while a bad entry inside one costs only that entry. The status names and part
 * names written here are the ones read back, so both directions must change together.
 */
#include "engine/services/RemoteConfigDocument.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The latest fetch time the system clock can hold: the activation turns the
// time back into a clock reading, which a larger one would overflow.
constexpr std::int64_t MaximumFetchTimeMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::duration::max()).count();

// The length counts bytes, not characters: a key of 256 bytes passes and one of 257 does not.
// Null, arrays and objects are turned away.
bool IsKeptValue(const std::string& key, const Json& value) {
    return !key.empty() && key.size() <= RemoteConfigMaximumKeyLength &&
           (value.is_string() || value.is_number() || value.is_boolean());
}

// Compares against the names the writer uses, so the two cannot drift apart. Any other name,
// "pending" included, falls back to no fetch yet.
RemoteFetchStatus StatusFromName(const std::string& name) {
    if (name == RemoteFetchStatusName(RemoteFetchStatus::Success)) return RemoteFetchStatus::Success;
    if (name == RemoteFetchStatusName(RemoteFetchStatus::Failure)) return RemoteFetchStatus::Failure;
    return RemoteFetchStatus::NoFetchYet;
}

}  // namespace

// These names are also stored in the data file; renaming one makes existing files read as no fetch
// yet.
const char* RemoteFetchStatusName(RemoteFetchStatus status) {
    switch (status) {
        case RemoteFetchStatus::NoFetchYet: return "no_fetch_yet";
        case RemoteFetchStatus::Success: return "success";
        case RemoteFetchStatus::Failure: return "failure";
        case RemoteFetchStatus::Pending: return "pending";
    }
    return "unknown";
}

RemoteConfigDocument CheckRemoteConfigValues(const Json& document) {
    RemoteConfigDocument read;
    if (!document.is_object()) {
        read.error = "the document is not a JSON object of keys and values";
        return read;
    }
    for (const auto& [key, value] : document.items()) {
        if (IsKeptValue(key, value)) {
            read.values[key] = value;
        } else {
            // Keys come from outside: a log line shows them printable and short.
            read.skipped.push_back(ShortPrintable(key));
        }
    }
    return read;
}

RemoteConfigDocument ReadRemoteConfigDocument(std::string_view body) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so is refused by the same check.
    return CheckRemoteConfigValues(Json::parse(body, nullptr, false));
}

std::optional<double> RemoteConfigNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    // A boolean ends here as well: true is not read as 1.
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double number = 0.0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Three separate refusals: "1e999" fails by status, "3x" stops before the end of the text, and
    // "inf" parses but is not finite. An empty text fails by status too.
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string RemoteConfigText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Compact output without indentation: true gives "true" and 2.5 gives "2.5".
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Compares field by field, so a field added to the struct counts only once it is named here.
bool StoredRemoteConfig::operator==(const StoredRemoteConfig& other) const {
    return info.lastFetchStatus == other.info.lastFetchStatus && info.fetchTimeMs == other.info.fetchTimeMs &&
           info.failure == other.info.failure && fetched == other.fetched && active == other.active &&
           activated == other.activated;
}

StoredRemoteConfigRead ReadStoredRemoteConfig(std::string_view text) {
    StoredRemoteConfigRead read;
    // The pointers that the lambda below hands out point into this object, so it must outlive
    // their use.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        read.error = "it is not a JSON object";
        return read;
    }
    // The part of that name, or null when it is missing (an older file) or of
    // another kind than `wanted` (then noted).
    const auto part = [&](const char* name, bool (Json::*wanted)() const noexcept, const char* kind) -> const Json* {
        const auto found = document.find(name);
        if (found == document.end()) return nullptr;
        // The expected kind is passed as a pointer to one of the JSON type tests, which lets one
        // lambda serve every part.
        if (!((*found).*wanted)()) {
            read.mended.push_back(fmt::format("'{}' is not {}; it is set back", name, kind));
            return nullptr;
        }
        return &*found;
    };
    StoredRemoteConfig& stored = read.stored;
    for (auto [name, values] : {std::pair{"fetched", &stored.fetched}, std::pair{"active", &stored.active}}) {
        if (const Json* found = part(name, &Json::is_object, "an object")) {
            // The part is known to be an object here, so only single entries can be dropped, not
            // the whole set.
            RemoteConfigDocument checked = CheckRemoteConfigValues(*found);
            *values = std::move(checked.values);
            for (const std::string& key : checked.skipped) {
                read.mended.push_back(fmt::format("the {} value of '{}' is not a text, number or boolean; left out", name, key));
            }
        }
    }
    if (const Json* found = part("activated", &Json::is_boolean, "a boolean")) stored.activated = found->get<bool>();
    if (const Json* found = part("status", &Json::is_string, "a text")) {
        stored.info.lastFetchStatus = StatusFromName(found->get<std::string>());
    }
    if (const Json* found = part("failure", &Json::is_string, "a text")) stored.info.failure = found->get<std::string>();
    if (const Json* found = part("fetch_time_ms", &Json::is_number_integer, "a whole number")) {
        // Large unsigned numbers are compared as unsigned first: 9223372036854775808 read as a
        // signed 64-bit value would turn negative. A negative number such as -5 takes the signed
        // branch and fails there.
        const bool fits = found->is_number_unsigned()
                              ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(MaximumFetchTimeMs)
                              : found->get<std::int64_t>() >= 0 && found->get<std::int64_t>() <= MaximumFetchTimeMs;
        if (fits) {
            stored.info.fetchTimeMs = found->get<std::int64_t>();
        } else {
            // The stored time is left at its fresh value; the other parts are still used.
            read.mended.push_back("'fetch_time_ms' is not a time the clock can hold; it reads as none");
        }
    }
    return read;
}

std::string WriteStoredRemoteConfig(const StoredRemoteConfig& stored) {
    // A list of pairs that each start with a text becomes a JSON object, not an array.
    const Json document = {
        {"status", RemoteFetchStatusName(stored.info.lastFetchStatus)},
        {"fetch_time_ms", stored.info.fetchTimeMs},
        {"failure", stored.info.failure},
        {"fetched", stored.fetched},
        {"active", stored.active},
        {"activated", stored.activated},
    };
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
