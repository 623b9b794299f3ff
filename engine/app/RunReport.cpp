/*
 * Keeps named callbacks in a list and calls them only when Collect builds the JSON report.
 * Whatever a callback captures must therefore live until then, or its owner must call
 * RemoveSection first.
 */
#include "engine/app/RunReport.h"

#include <algorithm>
#include <exception>

namespace engine {

void RunReport::SetSection(const std::string& name, Section section) {
    auto it = std::find_if(m_Sections.begin(), m_Sections.end(), [&](const auto& s) { return s.first == name; });
    if (it != m_Sections.end()) {
        // Replacing in place keeps the section's original position in the report.
        it->second = std::move(section);
    } else {
        m_Sections.emplace_back(name, std::move(section));
    }
}

void RunReport::RemoveSection(const std::string& name) {
    std::erase_if(m_Sections, [&](const auto& s) { return s.first == name; });
}

nlohmann::ordered_json RunReport::Collect() const {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const auto& [name, section] : m_Sections) {
        try {
            // An empty callback is reported as null.
            report[name] = section ? section() : nlohmann::ordered_json();
        } catch (const std::exception& e) {
            report[name] = std::string("error: ") + e.what();
        }
    }
    return report;
}

}  // namespace engine
