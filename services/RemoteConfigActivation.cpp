/*
 * Turns activated remote values into game state. OnActivated writes the advert number into the
 * manager it is given, then passes the level table, parsed and bounded by ReadLevelTable, to the
 * global manager if there is one. Bad input never stops the step: a number falls back to 0 and a
 * table to the built-in text.
 */
#include "services/RemoteConfigActivation.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/chrono.h>

#include "engine/log/Log.h"
#include "progress/GlobalManager.h"
#include "services/AdsInAppManager.h"
#include "services/LevelTableBounds.h"
#include "services/ServiceTexts.h"

namespace Kestrel {

std::int32_t RemoteConfigActivation::ReadAdValue(const engine::IRemoteConfigService& config) {
    const std::optional<double> value = config.GetNumber(ServiceTexts::RemoteAdValueKey);
    if (!value) return 0;
    // Truncation comes before the range test, so 2147483647.9 still fits as 2147483647, and -3.7
    // becomes -3. NaN fails the negated test below and gives 0.
    const double truncated = std::trunc(*value);
    // A value that does not fit is a failed read, not a wrapped number.
    if (!(truncated >= std::numeric_limits<std::int32_t>::min() && truncated <= std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    return static_cast<std::int32_t>(truncated);
}

LevelList RemoteConfigActivation::DefaultLevelTable() {
    Outcome<LevelList> parsed = LevelList::Parse(ServiceTexts::DefaultLevelTable);
    // If the built-in text itself fails to parse, the result is an empty table, not an error.
    return parsed ? std::move(parsed).Value() : LevelList{};
}

std::optional<LevelList> RemoteConfigActivation::ReadLevelTable(const engine::IRemoteConfigService& config) {
    const std::string text = config.GetString(ServiceTexts::RemoteLevelTableKey);
    if (text.empty()) return std::nullopt;
    Outcome<LevelList> parsed = LevelList::Parse(text);
    LevelList table;
    if (parsed) {
        table = std::move(parsed).Value();
    } else {
        engine::Log::Warning("Remote configuration: the level table cannot be read ({}); using the built-in one",
                             parsed.Error());
        table = DefaultLevelTable();
    }
    // Runs after both branches, so the built-in table obeys the same limits as a remote one.
    if (const int changed = LevelTableBounds::Bound(table)) {
        engine::Log::Warning("Remote configuration: {} values of the level table were past their limits and were cut",
                             changed);
    }
    return table;
}

void RemoteConfigActivation::OnActivated(AdsInAppManager& manager) const {
    if (!remoteConfig) return;
    const auto fetched = std::chrono::system_clock::time_point(std::chrono::milliseconds(info.fetchTimeMs));
    // Flooring to whole seconds keeps fractional digits out of the printed time.
    engine::Log::Info("Remote configuration activated; fetched {:%Y-%m-%d %H:%M:%S} UTC",
                      std::chrono::floor<std::chrono::seconds>(fetched));
    manager.remoteAdValue = ReadAdValue(*remoteConfig);
    if (std::optional<LevelList> table = ReadLevelTable(*remoteConfig)) {
        if (GlobalManager* global = GlobalManager::Instance()) {
            global->SetLevelList(std::move(*table));
        } else {
            engine::Log::Warning("Remote configuration: there is no global manager to take the level table");
        }
    }
}

}  // namespace Kestrel
