/*
 * Carries play events to the analytics service and drives the manager through its start. Awake
 * claims the single instance, Start schedules the dependency check, and an available answer leads
 * through OnDependencyCheck to OnAnalyticsReady, which sets the ready flag and attaches the
 * messaging handlers. Progress events and consent wait on that flag, while the other events go
 * straight to LogAnalyticsEvent, where failures are caught and logged. Preference flags keep the
 * once-only events from repeating.
 */
#include "services/AnalyticsManager.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DeviceServices.h"
#include "progress/PersistentInstance.h"
#include "progress/PreferenceKeys.h"
#include "services/ServiceTexts.h"

namespace Kestrel {
namespace {

using Instance = PersistentInstance<AnalyticsManager>;
using engine::PlayerPrefs;

constexpr std::chrono::minutes SessionTimeout{30};

engine::IAnalyticsService& Service() { return engine::DeviceServices::Current().Analytics(); }

// Only an absent text is replaced; one that is present but empty is passed on empty.
std::string OrDefault(const std::optional<std::string>& text) {
    return text ? *text : std::string(ServiceTexts::DefaultParameterText);
}

}  // namespace

// The runtime is checked before the device services are touched. Standard exceptions from the
// service end here as a log line, so a failed event does not interrupt the game code that reported
// it.
void LogAnalyticsEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) {
    if (!engine::Runtime::HasCurrent()) return;
    try {
        Service().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        engine::Log::Error("Analytics: the event '{}' failed: {}", name, error.what());
    }
}

AnalyticsManager* AnalyticsManager::Instance() { return Instance::Get(); }

void AnalyticsManager::Awake() {
    // The mark makes Start and OnDestroy return early, so a copy neither schedules a second
    // initialisation nor releases the claim held by the first instance.
    if (!Instance::Claim(*this)) m_IsCopy = true;
}

void AnalyticsManager::Start() {
    if (m_IsCopy) return;
    Invoke("InitializeAnalytics", [this] { InitializeAnalytics(); }, InitializeDelay);
}

void AnalyticsManager::OnDestroy() {
    if (m_IsCopy) return;
    DetachMessaging();
    Instance::Release(*this);
}

void AnalyticsManager::InitializeAnalytics() {
    try {
        // The answer may come after this object is destroyed, so the callback holds a handle and
        // tests it instead of capturing the raw pointer.
        engine::Handle<AnalyticsManager> self(this);
        Service().CheckDependencies([self](engine::DependencyStatus status) {
            if (AnalyticsManager* manager = self.Get()) manager->OnDependencyCheck(status);
        });
    } catch (const std::exception& error) {
        engine::Log::Info("Analytics could not start: {}", error.what());
    }
}

void AnalyticsManager::OnDependencyCheck(engine::DependencyStatus status) {
    // Stored before the test, so GetDependencyStatus also tells why the manager never became
    // ready.
    m_DependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error("Analytics dependencies are not available: {}", engine::DependencyStatusName(status));
        return;
    }
    // The default application is not a condition for readiness: a missing or failed one is logged
    // and OnAnalyticsReady still runs, since events are sent through the service and not through
    // m_AnalyticsApp.
    try {
        m_AnalyticsApp = Service().DefaultApp();
        if (!m_AnalyticsApp) engine::Log::Error("Analytics: the service gave no default application");
    } catch (const std::exception& error) {
        engine::Log::Error("Analytics: the default application failed: {}", error.what());
    }
    OnAnalyticsReady();
}

void AnalyticsManager::OnAnalyticsReady() {
    Service().SetSessionTimeout(SessionTimeout);
    m_AnalyticsReady = true;
    engine::IMessagingService& messaging = engine::DeviceServices::Current().Messaging();
    // Clears handlers left from an earlier initialisation, because InitializeAnalytics is public
    // and a second run would otherwise overwrite their ids and leave them attached with no way to
    // remove them.
    DetachMessaging();
    // The token itself is a secret of the device and stays out of the log.
    m_TokenHandler = messaging.AddTokenReceived([](const std::string&) {
        engine::Log::Info("A messaging token has arrived");
    });
    m_MessageHandler = messaging.AddMessageReceived([](const engine::MessagingMessage& message) {
        engine::Log::Info("A message has arrived from: {}", message.from);
    });
}

// An id of 0 stands for no handler. Both ids are zeroed even when the runtime is gone and there is
// nothing to remove from, so repeated calls do nothing.
void AnalyticsManager::DetachMessaging() {
    if (m_TokenHandler == 0 && m_MessageHandler == 0) return;
    if (engine::Runtime::HasCurrent()) {
        engine::IMessagingService& messaging = engine::DeviceServices::Current().Messaging();
        if (m_TokenHandler != 0) messaging.RemoveTokenReceived(m_TokenHandler);
        if (m_MessageHandler != 0) messaging.RemoveMessageReceived(m_MessageHandler);
    }
    m_TokenHandler = 0;
    m_MessageHandler = 0;
}

void AnalyticsManager::GrantAnalyticsConsent() {
    // A call before readiness is dropped, not remembered; the caller has to grant again later.
    if (!m_AnalyticsReady) return;
    engine::IAnalyticsService& service = Service();
    service.SetConsent({true, true});
    service.SetUserProperty(ServiceTexts::PersonalisationProperty, ServiceTexts::PersonalisationValue);
    // Collection is switched on last, after the consent and the user property have been handed
    // over.
    service.SetCollectionEnabled(true);
}

void AnalyticsManager::LogProgressEvent(const std::optional<std::string>& kind, const std::optional<std::string>& value) {
    // Events that come before readiness are dropped, not queued.
    if (m_AnalyticsReady) SendProgressEvent(kind, value);
}

void AnalyticsManager::SendProgressEvent(const std::optional<std::string>& kind, const std::optional<std::string>& value) {
    LogAnalyticsEvent(ServiceTexts::ProgressEvent,
                      {{ServiceTexts::KindParameter, OrDefault(kind)}, {ServiceTexts::ValueParameter, OrDefault(value)}});
}

// The prefix is joined after the default is filled in: a first text of "3" is sent as "daily_3",
// and an absent one as "daily_none".
void AnalyticsManager::LogDailyRewardEvent(const std::optional<std::string>& first,
                                           const std::optional<std::string>& second) {
    LogAnalyticsEvent(ServiceTexts::DailyRewardEvent,
                      {{ServiceTexts::KindParameter, ServiceTexts::DailyPrefix + OrDefault(first)},
                       {ServiceTexts::DailyValueParameter, OrDefault(second)}});
}

// Any nonzero stored flag suppresses the event. The flag is saved at once instead of waiting for a
// later save, so that the next run finds it.
void AnalyticsManager::LogEventOnce(const std::string& flagKey, const std::string& eventName) {
    if (PlayerPrefs::GetInt(flagKey, 0) != 0) return;
    LogAnalyticsEvent(eventName);
    PlayerPrefs::SetInt(flagKey, 1);
    PlayerPrefs::Save();
}

void AnalyticsManager::LogMilestoneOnce() {
    LogEventOnce(PreferenceKeys::MilestoneSentFlag, ServiceTexts::MilestoneEvent);
}

// Each number has its own flag and its own event name, so 5 sends "level_milestone_5"
// independently of other levels. fmt::runtime moves the check of the pattern to run time, where a
// malformed one throws.
void AnalyticsManager::LogLevelMilestoneOnce(int number) {
    LogEventOnce(PreferenceKeys::LevelMilestoneSentFlag(number),
                 fmt::format(fmt::runtime(ServiceTexts::LevelMilestoneEventPattern), number));
}

void AnalyticsManager::LogFirstGameStartOnce() {
    LogEventOnce(PreferenceKeys::FirstGameStartSentFlag, ServiceTexts::FirstGameStartEvent);
}

// Only a granted answer is stored, so after a refusal the next call asks again. When the system
// already reports the permission as granted, the method returns without writing the preference.
// The answer's callback captures nothing of the manager and can therefore outlive it.
void AnalyticsManager::RequestNotificationPermission() {
    try {
        if (PlayerPrefs::GetInt(PreferenceKeys::NotificationPermission, 0) == PermissionGrantedValue) return;
        engine::IPermissionService& permissions = engine::DeviceServices::Current().Permissions();
        if (permissions.IsGranted(ServiceTexts::NotificationPermissionName)) {
            engine::Log::Info("The notification permission is granted already");
            return;
        }
        permissions.Request(ServiceTexts::NotificationPermissionName, [](engine::PermissionAnswer answer) {
            if (answer != engine::PermissionAnswer::Granted) return;
            PlayerPrefs::SetInt(PreferenceKeys::NotificationPermission, PermissionGrantedValue);
            PlayerPrefs::Save();
        });
    } catch (const std::exception& error) {
        engine::Log::Exception("The notification permission request failed: {}", error.what());
    }
}

}  // namespace Kestrel
