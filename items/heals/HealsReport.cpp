/*
 * Builds the JSON from the manager's getters at the moment of the call; the "last" key is present
 * even before a heal, holding null.
 */
#include "items/heals/HealsReport.h"

#include "items/heals/HealsManager.h"

namespace Kestrel {

nlohmann::ordered_json HealsReport(const HealsManager& heals) {
    nlohmann::ordered_json report;
    report["used"] = heals.HealsUsed();
    report["last"] = heals.HealsUsed() > 0
                         ? nlohmann::ordered_json{{"from", heals.LastHealFrom()}, {"to", heals.LastHealTo()}}
                         : nlohmann::ordered_json();
    return report;
}

}  // namespace Kestrel
