/*
 * Forwards the menu's requests to the advert and analytics singletons. Each advert call looks its
 * manager up again instead of keeping a pointer, so a manager created or destroyed between calls
 * is picked up. Without an advert manager the actions do nothing and the readiness query answers
 * false. StartServices is the one call that combines several services in a fixed order.
 */
#include "menu/MenuServices.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menu/MenuTexts.h"
#include "progress/PreferenceKeys.h"
#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"

namespace Kestrel::MenuServices {
namespace {

// The remote configuration is fetched once per launch; the fetch itself sets the flag.
constexpr int FetchedThisLaunch = 10;

}  // namespace

bool HasAdvertManager() { return AdsInAppManager::Instance() != nullptr; }

void RequestNotificationPermission() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->RequestNotificationPermission();
}

void StartServices() {
    if (AdsInAppManager* ads = AdsInAppManager::Instance()) {
        ads->ShowBanner();
        // The flag is only read here. Any stored value other than 10 starts a fetch.
        if (engine::PlayerPrefs::GetInt(PreferenceKeys::RemoteConfigFetched) != FetchedThisLaunch) {
            ads->FetchRemoteConfig();
        }
        // A consent form that throws a standard exception is logged and goes no further, so the
        // analytics consent below is still granted and the start sequence that called this carries
        // on.
        try {
            ads->ShowConsentFormIfReady();
        } catch (const std::exception& error) {
            engine::Log::Error("{}{}", MenuTexts::ConsentFormErrorPrefix, error.what());
        }
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->GrantAnalyticsConsent();
}

void ShowInterstitial() {
    if (AdsInAppManager* ads = AdsInAppManager::Instance()) ads->ShowInterstitial();
}

void ShowFallbackInterstitial() {
    if (AdsInAppManager* ads = AdsInAppManager::Instance()) ads->ShowFallbackInterstitial();
}

void CancelPendingConsentForm() {
    if (AdsInAppManager* ads = AdsInAppManager::Instance()) ads->CancelPendingConsentForm();
}

bool IsAnyRewardedReady() {
    const AdsInAppManager* ads = AdsInAppManager::Instance();
    // False covers both a missing manager and no loaded advert; HasAdvertManager tells the two
    // apart.
    return ads != nullptr && ads->IsAnyRewardedReady();
}

void ShowRewarded(engine::Component& listener) {
    if (AdsInAppManager* ads = AdsInAppManager::Instance()) ads->ShowRewarded(&listener);
}

void LogStoreEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    LogAnalyticsEvent(name, {{parameter, value}});
}

void LogDailyRewardEvent(const std::string& first, const std::string& second) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogDailyRewardEvent(first, second);
}

}  // namespace Kestrel::MenuServices
