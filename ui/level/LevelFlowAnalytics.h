// The in-level flow's calls into the advert manager and the analytics
// reporter, each skipped when that service's instance is absent.
#pragma once

#include <string>

namespace Kestrel::UserInterface {

class UIHandler;

namespace LevelFlowAnalytics {

bool HasAdverts();
void ShowBanner();
void ShowInterstitial();
void ShowFallbackInterstitial();
bool IsAnyRewardedReady();
// The reward reaches `listener` through OnRewardEarned.
void ShowRewarded(UIHandler& listener);

void LogProgress(const char* kind, const std::string& value);
void LogMilestoneOnce();
void LogLevelMilestoneOnce(int level);
// The analytics service's plain event with one text parameter.
void LogEvent(const char* name, const char* parameter, const std::string& value);

}  // namespace LevelFlowAnalytics
}  // namespace Kestrel::UserInterface
