// The remote configuration's texts, apart from any transfer or file: the
// downloaded document read into the values kept, the typed reads of one
// value, and the copy of the last fetch that the data folder keeps. Pure
// functions of their input (no runtime, no curl), so the fuzz target links
// them alone.
//
// A document is a JSON object of keys to values. A key of 1 to
// RemoteConfigMaximumKeyLength bytes with a text, a number or a boolean is
// kept; any other key or value is left out, by name, and the rest kept. Text
// that is not a JSON object is refused whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/RemoteConfigService.h"

namespace engine {

inline constexpr std::size_t RemoteConfigMaximumKeyLength = 256;

struct RemoteConfigDocument {
    // Keys to texts, numbers and booleans; empty when the document was refused.
    nlohmann::json values = nlohmann::json::object();
    // Why the whole document was refused; empty when it was read.
    std::string error;
    // The keys left out, as a log line may show them (printable, cut short).
    std::vector<std::string> skipped;

    explicit operator bool() const { return error.empty(); }
};

RemoteConfigDocument ReadRemoteConfigDocument(std::string_view body);
// The same checks on an object already parsed; anything but an object is refused.
RemoteConfigDocument CheckRemoteConfigValues(const nlohmann::json& document);

// A value read as a number: a JSON number, or a text that reads wholly as a
// finite one ("3.9", "-2", "1e3"; not " 3", "3x", "inf"); none otherwise.
std::optional<double> RemoteConfigNumber(const nlohmann::json& value);
// A value as text: a text as it is, a number or a boolean written out.
std::string RemoteConfigText(const nlohmann::json& value);

// What the data folder keeps: the last fetch's status, time and failure, the
// values it fetched, the values last activated, and whether the fetched ones
// are the active ones.
struct StoredRemoteConfig {
    RemoteFetchInfo info;
    nlohmann::json fetched = nlohmann::json::object();
    nlohmann::json active = nlohmann::json::object();
    bool activated = true;

    bool operator==(const StoredRemoteConfig& other) const;
};

struct StoredRemoteConfigRead {
    StoredRemoteConfig stored;
    // Why the whole text was refused (it is not a JSON object); nothing is kept then.
    std::string error;
    // Each part that was set back or left out, for the log.
    std::vector<std::string> mended;

    explicit operator bool() const { return error.empty(); }
};

// The file is ours, but a disk can hand back anything: each part is checked
// on its own. A part of the wrong type keeps its fresh value; the values go
// through the document's checks; a fetch time below 0 or past what the clock
// can hold reads as none (0); a fetch that was still pending when the file
// was written never finished and reads as no fetch yet. A missing part is
// an older file and keeps its fresh value without a note.
StoredRemoteConfigRead ReadStoredRemoteConfig(std::string_view text);
// Never throws: a text that is not UTF-8 (a failure naming a URL given in
// another encoding) is written with its bad bytes replaced.
std::string WriteStoredRemoteConfig(const StoredRemoteConfig& stored);

}  // namespace engine
