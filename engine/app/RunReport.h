// The state a run reports at exit (`--report`): subsystems add named sections
// that are read when the report is written, so they show the state at exit.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class RunReport final : public RuntimeModule {
public:
    using Section = std::function<nlohmann::ordered_json()>;

    // A later section of the same name replaces the earlier one.
    void SetSection(const std::string& name, Section section);
    void RemoveSection(const std::string& name);
    // Every section in the order first added; a section that throws is reported as its error text.
    nlohmann::ordered_json Collect() const;

private:
    std::vector<std::pair<std::string, Section>> m_Sections;
};

}  // namespace engine
