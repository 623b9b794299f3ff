// One activation step of the remote configuration: reads the advert value and
// the level table from the activated values and hands the table to the
// global manager. A missing or empty table value keeps the table held so
// far; one that cannot be read installs the built-in table.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/services/RemoteConfigService.h"
#include "progress/LevelList.h"

namespace Kestrel {

class AdsInAppManager;

struct RemoteConfigActivation {
    engine::IRemoteConfigService* remoteConfig = nullptr;
    engine::RemoteFetchInfo info;

    void OnActivated(AdsInAppManager& manager) const;

    // The advert value: a number truncated to 32 bits; 0 when it cannot be read or does not fit.
    static std::int32_t ReadAdValue(const engine::IRemoteConfigService& config);
    // The level table to install, or none to keep the current one; bounded.
    static std::optional<LevelList> ReadLevelTable(const engine::IRemoteConfigService& config);
    static LevelList DefaultLevelTable();
};

}  // namespace Kestrel
