/*
 * Checks what a run report says about progress, first for a document passed in directly and then
 * through the sections registered with the report.
 */
#include <gtest/gtest.h>

#include "engine/app/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/DataManager.h"
#include "progress/PreferenceKeys.h"
#include "progress/ProgressReport.h"
#include "progress/ProgressTexts.h"

namespace Kestrel {
namespace {

TEST(ProgressReportTest, DescribesBalancesUnlocksAndOwnedGuns) {
    DataManager document;
    document.UserCurrentCoins = "250";
    document.UserCurrentGems = "lots";  // a damaged count reads as null, not 0
    document.TotalLevelsUnlocedChapter2 = "7";
    // Gun 0 is owned from the start, so the expected list is [0,3]. Gun 5, without any status,
    // counts as not owned.
    document.gunInfo[3].gunStatus = ProgressTexts::GunUnlockedMarker;
    document.gunInfo[5].gunStatus = std::nullopt;

    const nlohmann::ordered_json described = ProgressReport::Describe(document);
    // The text comparison works because ordered_json keeps the keys in insertion order.
    EXPECT_EQ(described.dump(),
              R"({"coins":250,"gems":null,"unlocked_levels":[1,7,1,1],"owned_guns":[0,3]})");
}

TEST(ProgressReportTest, TheSectionsReadTheStateWhenTheReportIsWritten) {
    engine::Runtime runtime;
    engine::RunReport& report = runtime.Module<engine::RunReport>();
    ProgressReport::AddSections(report);
    // Set after the sections were added, so the 3 shows up only if they read at Collect.
    engine::PlayerPrefs::SetInt(PreferenceKeys::LaunchCount, 3);

    const nlohmann::ordered_json sections = report.Collect();
    EXPECT_TRUE(sections["progress"].is_null()) << "no global manager, no document";
    EXPECT_EQ(sections["launch_count"], 3);
}

}  // namespace
}  // namespace Kestrel
