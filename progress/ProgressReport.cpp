/*
 * Adds two sections to a run report: a summary of the progress document and the launch count. Both
 * are registered as functions that capture nothing and look up their data when called, so they
 * give the state at that moment, not at registration.
 */
#include "progress/ProgressReport.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/RunReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/DataManager.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "progress/ProgressTexts.h"

namespace Kestrel {
namespace {

// A text that does not parse becomes null, which keeps it apart from a real 0.
nlohmann::ordered_json Number(const std::string& text) {
    const std::optional<std::int32_t> value = DataManager::ParseNumber(text);
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void ProgressReport::AddSections(engine::RunReport& report) {
    report.SetSection(ProgressSection, [] {
        GlobalManager* manager = GlobalManager::Instance();
        // Null both without a live manager and before its delayed load has made a document; the
        // section is then null.
        const DataManager* document = manager ? manager->GetDataManager() : nullptr;
        return document ? Describe(*document) : nlohmann::ordered_json(nullptr);
    });
    report.SetSection(LaunchCountSection,
                      [] { return nlohmann::ordered_json(engine::PlayerPrefs::GetInt(PreferenceKeys::LaunchCount)); });
}

nlohmann::ordered_json ProgressReport::Describe(const DataManager& document) {
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < document.gunInfo.size(); ++i) {
        // A gun with no status compares unequal to the marker and so counts as locked. The list
        // holds indexes: guns 0 and 2 owned gives [0,2].
        if (document.gunInfo[i].gunStatus == ProgressTexts::GunUnlockedMarker) owned.push_back(i);
    }
    nlohmann::ordered_json out;
    out["coins"] = Number(document.UserCurrentCoins);
    out["gems"] = Number(document.UserCurrentGems);
    // Position is chapter number minus one, so an unreadable count stays in place as null.
    out["unlocked_levels"] = {
        Number(document.TotalLevelsUnlockedChapter1),
        Number(document.TotalLevelsUnlocedChapter2),
        Number(document.TotalLevelsUnlockedChapter3),
        Number(document.TotalLevelsUnlockedChapter4),
    };
    out["owned_guns"] = std::move(owned);
    return out;
}

}  // namespace Kestrel
