// The scene-spanning reporter of play to the analytics service.
//
// 0.2 s of game clock after it starts it checks the service's dependencies;
// once they are available it is ready: progress events flow and consent may
// be granted. The once-only events (kept once per installation by preference
// flags) and the daily-reward event go to the service whether it is ready or
// not. It also listens to push messaging and asks once for the notification
// permission.
//
// The first instance is kept across scene loads; a later copy destroys its
// own object. Callers reach it through Instance() and skip the call when it
// is empty.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AnalyticsService.h"

namespace Kestrel {

class AnalyticsManager final : public engine::Behaviour {
public:
    static constexpr float InitializeDelay = 0.2f;
    static constexpr int PermissionGrantedValue = 1001;

    static AnalyticsManager* Instance();

    // Absent texts are sent as the default parameter text.
    void LogProgressEvent(const std::optional<std::string>& kind, const std::optional<std::string>& value);
    void LogDailyRewardEvent(const std::optional<std::string>& first, const std::optional<std::string>& second);
    void LogMilestoneOnce();
    void LogLevelMilestoneOnce(int number);
    void LogFirstGameStartOnce();
    void GrantAnalyticsConsent();
    void RequestNotificationPermission();

    void InitializeAnalytics();

    bool IsReady() const { return m_AnalyticsReady; }
    engine::DependencyStatus GetDependencyStatus() const { return m_DependencyStatus; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDependencyCheck(engine::DependencyStatus status);
    void OnAnalyticsReady();
    void SendProgressEvent(const std::optional<std::string>& kind, const std::optional<std::string>& value);
    void LogEventOnce(const std::string& flagKey, const std::string& eventName);
    void DetachMessaging();

    bool m_IsCopy = false;
    engine::DependencyStatus m_DependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool m_AnalyticsReady = false;
    std::optional<engine::AnalyticsApp> m_AnalyticsApp;
    int m_TokenHandler = 0;
    int m_MessageHandler = 0;
};

// The plain event call of the analytics service, for the level-flow and
// store events that other parts send directly; does nothing with no runtime.
void LogAnalyticsEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters = {});

}  // namespace Kestrel
