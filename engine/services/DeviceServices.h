// The device services of one runtime, each behind its interface: the primary
// advert service, the fallback advert network, remote configuration, consent,
// analytics, messaging, runtime permissions and the online services.
//
// Each is made on first use as its local stand-in, set up from the
// environment (see README, "Settings"); a test installs its own (a local one
// with other settings, or a fake) with the Set calls before the game asks.
#pragma once

#include <memory>

#include "engine/core/RuntimeModule.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/FallbackAdvertNetwork.h"
#include "engine/services/MessagingService.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/PermissionService.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

class Runtime;

class DeviceServices final : public RuntimeModule {
public:
    explicit DeviceServices(Runtime& runtime);
    ~DeviceServices() override;
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // The service for the current runtime; game code calls these.
    static DeviceServices& Current();

    IAdvertService& Adverts();
    IFallbackAdvertNetwork& FallbackAdverts();
    IRemoteConfigService& RemoteConfig();
    IConsentService& Consent();
    IAnalyticsService& Analytics();
    IMessagingService& Messaging();
    IPermissionService& Permissions();
    IOnlineServices& Online();

    void SetAdverts(std::shared_ptr<IAdvertService> service) { m_Adverts = std::move(service); }
    void SetFallbackAdverts(std::shared_ptr<IFallbackAdvertNetwork> service) { m_Fallback = std::move(service); }
    void SetRemoteConfig(std::shared_ptr<IRemoteConfigService> service) { m_RemoteConfig = std::move(service); }
    void SetConsent(std::shared_ptr<IConsentService> service) { m_Consent = std::move(service); }
    void SetAnalytics(std::shared_ptr<IAnalyticsService> service) { m_Analytics = std::move(service); }
    void SetMessaging(std::shared_ptr<IMessagingService> service) { m_Messaging = std::move(service); }
    void SetPermissions(std::shared_ptr<IPermissionService> service) { m_Permissions = std::move(service); }
    void SetOnline(std::shared_ptr<IOnlineServices> service) { m_Online = std::move(service); }

    // Stops work in flight (a download) before the objects go.
    void OnShutdown() override;

private:
    Runtime& m_Runtime;
    std::shared_ptr<IAdvertService> m_Adverts;
    std::shared_ptr<IFallbackAdvertNetwork> m_Fallback;
    std::shared_ptr<IRemoteConfigService> m_RemoteConfig;
    std::shared_ptr<IConsentService> m_Consent;
    std::shared_ptr<IAnalyticsService> m_Analytics;
    std::shared_ptr<IMessagingService> m_Messaging;
    std::shared_ptr<IPermissionService> m_Permissions;
    std::shared_ptr<IOnlineServices> m_Online;
};

}  // namespace engine
