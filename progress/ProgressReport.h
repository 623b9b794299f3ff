// The run report's view of the player's progress: a "progress" section with
// the balances, the unlocked levels of the four chapters and the owned guns,
// and a "launch_count" section. Both are read when the report is written, so
// they show the state at exit.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class RunReport;
}

namespace Kestrel {

class DataManager;

class ProgressReport {
public:
    static constexpr const char* ProgressSection = "progress";
    static constexpr const char* LaunchCountSection = "launch_count";

    // Adds (or replaces) both sections.
    static void AddSections(engine::RunReport& report);

    // {"coins", "gems", "unlocked_levels": [4], "owned_guns": [indexes]};
    // a count that does not parse is null.
    static nlohmann::ordered_json Describe(const DataManager& document);
};

}  // namespace Kestrel
