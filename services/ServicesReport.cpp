/*
 * Builds a JSON snapshot of the advert manager, remote configuration and analytics by reading
 * their current state without changing it. AddSection registers Describe with the run report;
 * Describe gathers the parts and leaves the advert details to Adverts, which turns flags into
 * words through SlotState and Placement. Absent managers are tolerated, but the device services
 * must exist.
 */
#include "services/ServicesReport.h"

#include "engine/app/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/DeviceServices.h"
#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"

namespace Kestrel::ServicesReport {
namespace {

using Json = nlohmann::ordered_json;

// The first match wins: a slot that is showing reads as "showing" whatever its other flags say,
// and one still loading is not asked whether it can show.
const char* SlotState(const AdsInAppManager::Slot& slot) {
    if (slot.showing) return "showing";
    if (slot.loading) return "loading";
    if (slot.CanShow()) return "loaded";
    return "empty";
}

Json Slots(const AdsInAppManager& manager, AdsInAppManager::SlotKind kind) {
    Json states = Json::array();
    // Slots are numbered from 1, so element 0 of the array describes slot 1.
    for (int slot = 1; slot <= AdsInAppManager::SlotCount; ++slot) states.push_back(SlotState(manager.GetSlot(kind, slot)));
    return states;
}

// Here loaded outranks loading, the reverse of SlotState: with both flags set the answer is
// "loaded".
const char* Placement(bool loading, bool loaded) { return loaded ? "loaded" : loading ? "loading" : "empty"; }

Json Adverts(const AdsInAppManager& manager) {
    Json out;
    out["ready"] = manager.adsReady;
    out["interstitial"] = Slots(manager, AdsInAppManager::SlotKind::Interstitial);
    out["rewarded"] = Slots(manager, AdsInAppManager::SlotKind::Rewarded);
    out["app_open"] = Slots(manager, AdsInAppManager::SlotKind::AppOpen);
    // The view pointer is tested before it is asked, so a banner not yet created reports showing
    // as false.
    out["banner"] = {{"state", Placement(manager.bannerLoading, manager.bannerLoaded)},
                     {"wanted", manager.bannerWanted},
                     {"showing", manager.GetBannerView() && manager.GetBannerView()->IsShowing()}};
    out["fallback"] = {
        {"interstitial", Placement(manager.fallbackInterstitialLoading, manager.fallbackInterstitialLoaded)},
        {"rewarded", Placement(manager.fallbackRewardedLoading, manager.fallbackRewardedLoaded)},
        {"banner", Placement(manager.fallbackBannerLoading, manager.fallbackBannerLoaded)},
    };
    out["loading_overlay"] = manager.showLoadingOverlay;
    out["rewards_paid"] = manager.RewardsPaid();
    out["rewards_dropped"] = manager.RewardsDropped();
    out["remote_ad_value"] = manager.remoteAdValue;
    // The flags are tested before the form itself, so "shown" means that a form is held while it
    // is neither loading nor waiting loaded.
    out["consent_form"] = manager.consentFormLoaded    ? "loaded"
                          : manager.consentFormLoading ? "loading"
                          : manager.GetConsentForm()   ? "shown"
                                                       : "none";
    return out;
}

}  // namespace

nlohmann::ordered_json Describe() {
    Json out;
    const AdsInAppManager* manager = AdsInAppManager::Instance();
    // The key is written even without a manager, as null, so a reader can tell an absent manager
    // from one whose slots are empty.
    out["adverts"] = manager ? Adverts(*manager) : Json(nullptr);
    engine::DeviceServices& services = engine::DeviceServices::Current();
    const engine::RemoteFetchInfo info = services.RemoteConfig().Info();
    out["remote_config"] = {{"last_status", engine::RemoteFetchStatusName(info.lastFetchStatus)},
                            {"fetch_time_ms", info.fetchTimeMs}};
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    out["analytics_ready"] = analytics && analytics->IsReady();
    Json events = Json::object();
    // Counts exist only when the analytics service is the recording one; with another
    // implementation the cast gives null and the section holds an empty object.
    if (auto* recorder = dynamic_cast<engine::AnalyticsRecorder*>(&services.Analytics())) {
        for (const auto& [name, count] : recorder->CountsByName()) events[name] = count;
    }
    out["analytics_events"] = std::move(events);
    return out;
}

// Hands over a callable, not a finished value, so the state is read when the report invokes it,
// not at registration.
void AddSection(engine::RunReport& report) { report.SetSection(Section, [] { return Describe(); }); }

}  // namespace Kestrel::ServicesReport
