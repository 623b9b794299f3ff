// The menu's calls into the device services (adverts, consent, remote
// configuration, analytics, the notification permission), in one place. Each
// is skipped when its manager does not exist, so the menu works without
// them; failures of the permission request and the consent form are caught
// and logged here.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kestrel {

class IRewardListener;

namespace MenuServices {

bool HasAdvertManager();
void RequestNotificationPermission();
// The services step of the start panels: banner, the remote configuration
// (once per launch), the consent form, analytics consent.
void StartServices();
void ShowInterstitial();
void ShowFallbackInterstitial();
void CancelPendingConsentForm();
bool IsAnyRewardedReady();
// Shows a rewarded advert that pays `listener` (a component that is an IRewardListener).
void ShowRewarded(engine::Component& listener);
void LogStoreEvent(const std::string& name, const std::string& parameter, const std::string& value);
void LogDailyRewardEvent(const std::string& first, const std::string& second);

}  // namespace MenuServices
}  // namespace Kestrel
