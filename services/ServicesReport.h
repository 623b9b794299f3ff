// The `services` section of the run report: the advert slots' states, the
// rewards paid (and dropped), the remote configuration's last status, the
// consent form's state and the count of analytics events recorded, by name.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class RunReport;
}

namespace Kestrel::ServicesReport {

inline constexpr const char* Section = "services";

void AddSection(engine::RunReport& report);
nlohmann::ordered_json Describe();

}  // namespace Kestrel::ServicesReport
