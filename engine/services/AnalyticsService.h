// The analytics service: a dependency check, a default application object, a
// session timeout, consent settings, user properties, a collection switch,
// and events with a name and named text parameters. Answers arrive on the
// main thread.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The values are the service's own numbering.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsApp {
    std::string name;
};

struct AnalyticsConsent {
    bool analyticsStorage = false;
    bool adStorage = false;
};

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // None when the service cannot give one (the caller logs it).
    virtual std::optional<AnalyticsApp> DefaultApp() = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace engine
