#include "menu/MenuServices.h"

#include "engine/log/Log.h"
#include "services/IRewardListener.h"

// The device services are not part of this build yet: every manager counts as
// absent, which is the menu's ordinary case without them.
namespace Kestrel::MenuServices {

bool HasAdvertManager() { return false; }
void RequestNotificationPermission() {}
void StartServices() {}
void ShowInterstitial() {}
void ShowFallbackInterstitial() {}
void CancelPendingConsentForm() {}
bool IsAnyRewardedReady() { return false; }
void ShowRewarded(IRewardListener&) {}
void LogStoreEvent(const std::string&, const std::string&, const std::string&) {}
void LogDailyRewardEvent(const std::string&, const std::string&) {}

}  // namespace Kestrel::MenuServices
