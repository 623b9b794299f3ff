// The heals as the run report shows them: how many heal items were used up,
// and the health before and after the last heal.
//   {"used": 1, "last": {"from": 38.2, "to": 79.5}}   ("last" is null before any)
#pragma once

#include <nlohmann/json.hpp>

namespace Kestrel {

class HealsManager;

inline constexpr const char* HealsReportSection = "heals";

nlohmann::ordered_json HealsReport(const HealsManager& heals);

}  // namespace Kestrel
