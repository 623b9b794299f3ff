// The advert manager's remote configuration fetch (once per launch, from the
// menu) and the advertising consent form (requested once the primary advert
// service has started, shown when the menu asks).
#include <memory>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DeviceServices.h"
#include "progress/PreferenceKeys.h"
#include "services/AdsInAppManager.h"
#include "services/RemoteConfigActivation.h"

namespace Kestrel {
namespace {

// Runs two separate chains of service callbacks. FetchRemoteConfig hands its caller a shared task
// at once, and FetchComplete fills it in, setting done last on each path so that whoever polls it
// finds the other fields settled. For consent, RequestConsentInfo leads to LoadConsentForm if a
// form is available, and OnConsentFormLoaded keeps the form until ShowConsentForm uses it. A menu
// request that comes during the load waits in consentFormShowPending.
constexpr int FetchedMarker = 10;

}  // namespace

std::shared_ptr<const RemoteConfigTask> AdsInAppManager::FetchRemoteConfig() {
    // Written and saved before the fetch is sent, so the marker says that a fetch was asked for,
    // not that it succeeded.
    engine::PlayerPrefs::SetInt(PreferenceKeys::RemoteConfigFetched, FetchedMarker);
    engine::PlayerPrefs::Save();
    engine::Log::Info("Fetching the remote configuration");
    auto pending = std::make_shared<RemoteConfigTask>();
    auto self = Self();
    // A lifetime of zero: always from the server.
    engine::DeviceServices::Current().RemoteConfig().Fetch(0.0, [self, pending](const engine::RemoteFetchTask& task) {
        if (AdsInAppManager* manager = self.Get()) {
            manager->FetchComplete(task, pending);
        } else {
            // With the manager gone no values are applied, but done must still be set or a caller
            // waiting on the task would wait for ever. Here completed stays false and status stays
            // Pending.
            pending->done = true;
        }
    });
    return pending;
}

void AdsInAppManager::FetchComplete(const engine::RemoteFetchTask& task, const std::shared_ptr<RemoteConfigTask>& pending) {
    pending->completed = task.completed;
    if (!task.completed) {
        engine::Log::Error("The remote configuration fetch did not complete{}{}", task.error.empty() ? "" : ": ",
                           task.error);
        pending->done = true;
        return;
    }
    engine::IRemoteConfigService& config = engine::DeviceServices::Current().RemoteConfig();
    const engine::RemoteFetchInfo info = config.Info();
    pending->status = info.lastFetchStatus;
    // Completing is not the same as succeeding: a fetch can end with completed true and another
    // status here. Callers that need fresh values must look at status as well as completed.
    if (info.lastFetchStatus != engine::RemoteFetchStatus::Success) {
        engine::Log::Error("{} {} failed: the last fetch status is {}", "Remote", "configuration",
                           engine::RemoteFetchStatusName(info.lastFetchStatus));
        pending->done = true;
        return;
    }
    auto self = Self();
    // The activation answers through a callback, so the closure carries its own copy of the fetch
    // info and a pointer to the service, which must outlive the call. The values are applied
    // before done is set, so a caller that sees done can read them.
    config.Activate([self, pending, activation = RemoteConfigActivation{&config, info}](bool) {
        if (AdsInAppManager* manager = self.Get()) activation.OnActivated(*manager);
        pending->done = true;
    });
}

void AdsInAppManager::RequestConsentInfo() {
    auto self = Self();
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    engine::DeviceServices::Current().Consent().Update(parameters, [self](std::optional<engine::ConsentError> error) {
        if (AdsInAppManager* manager = self.Get()) manager->OnConsentInfoUpdated(std::move(error));
    });
}

void AdsInAppManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
    if (error) {
        engine::Log::Error("Consent information: {}", error->message);
        return;
    }
    // Without an available form neither consent flag is raised, and ShowConsentFormIfReady then
    // does nothing.
    if (engine::DeviceServices::Current().Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void AdsInAppManager::LoadConsentForm() {
    consentFormLoaded = false;
    // Raised before the request goes out, so that a menu request made meanwhile is remembered
    // rather than lost.
    consentFormLoading = true;
    auto self = Self();
    engine::DeviceServices::Current().Consent().LoadForm(
        [self](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::ConsentError> error) {
            if (AdsInAppManager* manager = self.Get()) manager->OnConsentFormLoaded(std::move(form), std::move(error));
        });
}

void AdsInAppManager::OnConsentFormLoaded(std::shared_ptr<engine::ConsentForm> form,
                                          std::optional<engine::ConsentError> error) {
    // The form itself decides success, not the error, which may be empty even when no form came.
    if (form) {
        m_ConsentForm = std::move(form);
        consentFormLoaded = true;
        consentFormLoading = false;
        if (consentFormShowPending) ShowConsentForm();
        return;
    }
    engine::Log::Warning("Consent form: {}", error ? error->message : std::string("no form was loaded"));
    consentFormLoaded = false;
    consentFormLoading = false;
}

void AdsInAppManager::ShowConsentForm() {
    if (!m_ConsentForm) return;
    auto self = Self();
    m_ConsentForm->Show([self](std::optional<engine::ConsentError> error) {
        if (AdsInAppManager* manager = self.Get()) manager->OnConsentFormDismissed(std::move(error));
    });
    // Each loaded form is shown once. m_ConsentForm still holds it afterwards, so this flag, not
    // the pointer, tells whether a form is ready for the menu.
    consentFormLoaded = false;
    // The request is answered: a form loaded later (after a failed show) waits
    // for the menu to ask again instead of showing by itself.
    consentFormShowPending = false;
}

void AdsInAppManager::OnConsentFormDismissed(std::optional<engine::ConsentError> error) {
    // A form dismissed without an error is not loaded again, so later menu requests find nothing
    // to show.
    if (error) LoadConsentForm();
}

void AdsInAppManager::ShowConsentFormIfReady() {
    if (consentFormLoaded) {
        ShowConsentForm();
    } else if (consentFormLoading) {
        // The load now finishes the request: OnConsentFormLoaded sees the flag, shows the form and
        // ShowConsentForm clears the flag again.
        consentFormShowPending = true;
    }
}

// Withdraws only a waiting request. A load under way goes on, and its form then stays ready until
// the menu asks.
void AdsInAppManager::CancelPendingConsentForm() { consentFormShowPending = false; }

}  // namespace Kestrel
