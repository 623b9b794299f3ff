/*
 * Builds a snapshot of the menu as ordered JSON for the run report. The selections and the last
 * claim come from stored preferences, so they appear even with no live menu, while the panel,
 * popup and reward window come from the live controllers and the equipped skin from the progress
 * document. Where a source is absent the value becomes null, or false for the two open/shown
 * flags. Describe only reads, so calling it changes no game state.
 */
#include "menu/MenuReport.h"

#include <chrono>

#include "engine/app/RunReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menu/DailyRewardsController.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/MenuController.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {

using engine::PlayerPrefs;
namespace Keys = PreferenceKeys;

void MenuReport::AddSection(engine::RunReport& report) { report.SetSection(Section, [] { return Describe(); }); }

nlohmann::ordered_json MenuReport::Describe() {
    nlohmann::ordered_json out;
    const MenuController* menu = MenuController::Instance();
    // Both arms are wrapped in the JSON type because the conditional operator needs a common type
    // for a string and nullptr.
    out["panel"] = menu ? nlohmann::ordered_json(menu->ShownPanel()) : nlohmann::ordered_json(nullptr);
    out["chapter"] = PlayerPrefs::GetInt(Keys::SelectedChapter);
    out["level"] = PlayerPrefs::GetInt(Keys::SelectedLevel);
    const int gun = PlayerPrefs::GetInt(Keys::SelectedGun);
    out["gun"] = gun;
    GlobalManager* manager = GlobalManager::Instance();
    const DataManager* document = manager ? manager->GetDataManager() : nullptr;
    // The gun index comes from preferences and the list from the document, so the two can
    // disagree. With 5 entries, a stored 5 or -1 gives a null skin instead of an out-of-range
    // read.
    if (document != nullptr && gun >= 0 && gun < static_cast<int>(document->gunInfo.size())) {
        out["skin"] = document->gunInfo[static_cast<std::size_t>(gun)].currentSkinEquipped;
    } else {
        out["skin"] = nullptr;
    }

    nlohmann::ordered_json daily;
    const DailyRewardsController* rewards = DailyRewardsController::Instance();
    daily["available"] = rewards ? nlohmann::ordered_json(rewards->AvailableReward()) : nlohmann::ordered_json(nullptr);
    daily["last_day"] = PlayerPrefs::GetInt(Keys::DailyLastClaimDay);
    const std::string claimed = PlayerPrefs::GetString(Keys::DailyLastClaimTime);
    daily["last_claim"] = claimed.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(claimed);
    if (rewards != nullptr && !claimed.empty()) {
        const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(rewards->GetTimeUntilNextReward());
        // duration_cast drops the fraction, so 90.7 seconds reads 90. A reward already due gives a
        // negative or zero count and is reported as 0.
        daily["next_in_seconds"] = remaining.count() > 0 ? remaining.count() : 0;
    } else {
        daily["next_in_seconds"] = nullptr;
    }
    const DailyRewardsLayout* window = menu ? menu->dailyRewardManager.Get() : nullptr;
    daily["window_open"] = window != nullptr && window->IsOpen();
    out["popup"] = menu != nullptr && menu->IsPopupShown();
    out["daily_reward"] = std::move(daily);
    return out;
}

}  // namespace Kestrel
