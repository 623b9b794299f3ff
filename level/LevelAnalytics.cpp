/*
 * Passes level events on to the analytics manager, looking its instance up anew for each call and
 * dropping the event if there is none.
 */
#include "level/LevelAnalytics.h"

#include "services/AnalyticsManager.h"

namespace Kestrel::LevelAnalytics {

void LogProgress(const char* kind, const std::string& value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogProgressEvent(kind, value);
}

void LogFirstGameStartOnce() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogFirstGameStartOnce();
}

}  // namespace Kestrel::LevelAnalytics
