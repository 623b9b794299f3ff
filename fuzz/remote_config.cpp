// The remote configuration's texts: the downloaded document and the copy the
// data folder keeps. Any text is read or refused with a reason, never a
// throw or undefined behaviour; what is kept holds only texts, numbers and
// booleans under keys of a bounded length; each value reads as a number
// (finite) or not, and as text; values written and read again are the same
// values, and a stored copy written and read again is the same copy, with
// nothing to mend.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/services/RemoteConfigDocument.h"

namespace {

void CheckValues(const nlohmann::json& values) {
    if (!values.is_object()) std::abort();
    for (const auto& [key, value] : values.items()) {
        if (key.empty() || key.size() > engine::RemoteConfigMaximumKeyLength) std::abort();
        if (!(value.is_string() || value.is_number() || value.is_boolean())) std::abort();
        if (const std::optional<double> number = engine::RemoteConfigNumber(value); number && !std::isfinite(*number)) {
            std::abort();
        }
        const std::string text = engine::RemoteConfigText(value);
        if (value.is_string() && text != value.get_ref<const std::string&>()) std::abort();
    }
}

void CheckDocument(std::string_view text) {
    const engine::RemoteConfigDocument document = engine::ReadRemoteConfigDocument(text);
    if (!document) {
        if (!document.values.empty()) std::abort();
        return;
    }
    CheckValues(document.values);
    const engine::RemoteConfigDocument again = engine::ReadRemoteConfigDocument(document.values.dump());
    if (!again || !again.skipped.empty() || again.values != document.values) std::abort();
}

void CheckStored(std::string_view text) {
    const engine::StoredRemoteConfigRead read = engine::ReadStoredRemoteConfig(text);
    if (!read) {
        if (read.error.empty()) std::abort();
        return;
    }
    CheckValues(read.stored.fetched);
    CheckValues(read.stored.active);
    if (read.stored.info.fetchTimeMs < 0) std::abort();
    if (read.stored.info.lastFetchStatus == engine::RemoteFetchStatus::Pending) std::abort();
    const engine::StoredRemoteConfigRead again = engine::ReadStoredRemoteConfig(engine::WriteStoredRemoteConfig(read.stored));
    if (!again || !again.mended.empty() || !(again.stored == read.stored)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDocument(text);
    CheckStored(text);
    return 0;
}
