#include "ui/level/LevelFlowAnalytics.h"

#include "engine/log/Log.h"

namespace Kestrel::UserInterface::LevelFlowAnalytics {

// No advert manager or analytics reporter exists in this build yet: every
// call is the skip the in-level flow makes when their instance is absent.
bool HasAdverts() { return false; }
void ShowBanner() {}
void ShowInterstitial() {}
void ShowFallbackInterstitial() {}
bool IsAnyRewardedReady() { return false; }
void ShowRewarded(UIHandler&) {}

void LogProgress(const char* kind, const std::string& value) { engine::Log::Info("Progress: {} {}", kind, value); }
void LogMilestoneOnce() {}
void LogLevelMilestoneOnce(int) {}
void LogEvent(const char* name, const char* parameter, const std::string& value) {
    engine::Log::Info("Event: {} {}={}", name, parameter, value);
}

}  // namespace Kestrel::UserInterface::LevelFlowAnalytics
