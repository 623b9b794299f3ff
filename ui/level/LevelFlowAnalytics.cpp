/*
 * Forwards the level flow's advert and analytics calls to the two service singletons. Each call
 * looks its instance up anew and keeps no pointer, so UIHandler can call these functions without
 * knowing whether a service exists.
 */
#include "ui/level/LevelFlowAnalytics.h"

#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"
#include "ui/level/UIHandler.h"

namespace Kestrel::UserInterface::LevelFlowAnalytics {

// Says only that the manager exists; whether a rewarded advert can be shown is a separate question
// for IsAnyRewardedReady.
bool HasAdverts() { return AdsInAppManager::Instance() != nullptr; }

void ShowBanner() {
    if (AdsInAppManager* adverts = AdsInAppManager::Instance()) adverts->ShowBanner();
}

void ShowInterstitial() {
    if (AdsInAppManager* adverts = AdsInAppManager::Instance()) adverts->ShowInterstitial();
}

void ShowFallbackInterstitial() {
    if (AdsInAppManager* adverts = AdsInAppManager::Instance()) adverts->ShowFallbackInterstitial();
}

// A missing manager reads as not ready, which makes UIHandler hide its bonus buttons.
bool IsAnyRewardedReady() {
    const AdsInAppManager* adverts = AdsInAppManager::Instance();
    return adverts != nullptr && adverts->IsAnyRewardedReady();
}

void ShowRewarded(UIHandler& listener) {
    if (AdsInAppManager* adverts = AdsInAppManager::Instance()) adverts->ShowRewarded(&listener);
}

void LogProgress(const char* kind, const std::string& value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogProgressEvent(kind, value);
}

void LogMilestoneOnce() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogMilestoneOnce();
}

void LogLevelMilestoneOnce(int level) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogLevelMilestoneOnce(level);
}

// Goes through a free function, so unlike the other calls it makes no instance check here.
void LogEvent(const char* name, const char* parameter, const std::string& value) {
    LogAnalyticsEvent(name, {{parameter, value}});
}

}  // namespace Kestrel::UserInterface::LevelFlowAnalytics
