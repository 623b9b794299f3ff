// The run report's "menu" section: the panel the menu shows (null outside the
// menu scene), the chapter, level and gun chosen, the skin equipped on that
// gun, and the daily-reward state (the day claimable now, the last day
// claimed, the time stored for that claim and the seconds until the next).
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class RunReport;
}

namespace Kestrel {

class MenuReport {
public:
    static constexpr const char* Section = "menu";

    static void AddSection(engine::RunReport& report);
    static nlohmann::ordered_json Describe();
};

}  // namespace Kestrel
