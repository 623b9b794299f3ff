/*
 * Builds each device service the first time its getter is called and hands out a reference to that
 * same object afterwards. A service installed through a Set call beforehand is used instead of
 * building the local one. The main-thread queue is requested in the constructor, before those
 * services exist, and shutdown stops the remote configuration client while the objects are still
 * alive.
 */
#include "engine/services/DeviceServices.h"

#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/services/LocalConsentService.h"
#include "engine/services/LocalMessaging.h"
#include "engine/services/LocalOnlineServices.h"
#include "engine/services/LocalPermissions.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteConfigHttp.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

DeviceServices::DeviceServices(Runtime& runtime) : m_Runtime(runtime) {
    // Made first, so every service below can post to it.
    runtime.Module<MainThreadQueue>();
}

DeviceServices::~DeviceServices() { OnShutdown(); }

DeviceServices& DeviceServices::Current() { return Runtime::Current().Module<DeviceServices>(); }

IAdvertService& DeviceServices::Adverts() {
    // The same local class serves as both networks; false here and true in FallbackAdverts tell
    // the two instances apart. Installing a null service makes the next call build the local one
    // again.
    if (!m_Adverts) m_Adverts = std::make_shared<LocalAdvertNetwork>(m_Runtime, LocalAdvertSettings::FromEnvironment(false), false);
    return *m_Adverts;
}

IFallbackAdvertNetwork& DeviceServices::FallbackAdverts() {
    if (!m_Fallback) m_Fallback = std::make_shared<LocalAdvertNetwork>(m_Runtime, LocalAdvertSettings::FromEnvironment(true), true);
    return *m_Fallback;
}

IRemoteConfigService& DeviceServices::RemoteConfig() {
    if (!m_RemoteConfig) m_RemoteConfig = std::make_shared<RemoteConfigHttp>(m_Runtime);
    return *m_RemoteConfig;
}

IConsentService& DeviceServices::Consent() {
    if (!m_Consent) m_Consent = std::make_shared<LocalConsentService>(m_Runtime);
    return *m_Consent;
}

IAnalyticsService& DeviceServices::Analytics() {
    // Building the recorder opens the database and adds a session row, so a run that never asks
    // for analytics leaves no session behind.
    if (!m_Analytics) m_Analytics = std::make_shared<AnalyticsRecorder>(m_Runtime);
    return *m_Analytics;
}

IMessagingService& DeviceServices::Messaging() {
    if (!m_Messaging) m_Messaging = std::make_shared<LocalMessaging>(m_Runtime);
    return *m_Messaging;
}

IPermissionService& DeviceServices::Permissions() {
    if (!m_Permissions) m_Permissions = std::make_shared<LocalPermissions>(m_Runtime);
    return *m_Permissions;
}

IOnlineServices& DeviceServices::Online() {
    if (!m_Online) m_Online = std::make_shared<LocalOnlineServices>(m_Runtime);
    return *m_Online;
}

void DeviceServices::OnShutdown() {
    // The cast gives null when remote configuration was never asked for or another implementation
    // was installed, and then nothing is stopped. The destructor calls this too, so Stop may run
    // twice.
    if (auto* http = dynamic_cast<RemoteConfigHttp*>(m_RemoteConfig.get())) http->Stop();
}

}  // namespace engine
