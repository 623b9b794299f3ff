// The local analytics service: events with their parameters, user properties
// and the consent flags recorded in one SQLite file in the data folder
// (analytics.db; the README has the schema). Each event is written in one
// transaction with its parameters.
//
// Events are recorded only while collection is switched on and analytics
// storage is granted, both of which are kept in the file, so a user's consent
// holds across launches; an event sent before then is dropped (counted, not
// recorded). Without a data folder the file is kept in memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"

struct sqlite3;

namespace engine {

class Runtime;
class MainThreadQueue;

struct LocalAnalyticsSettings {
    static constexpr const char* EnvironmentVariable = "KESTREL_ANALYTICS";

    // What the dependency check answers.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // The default application object cannot be had.
    bool noDefaultApp = false;

    // KESTREL_ANALYTICS=unavailable makes the check answer UnavailableOther.
    static LocalAnalyticsSettings FromEnvironment();
};

struct RecordedEvent {
    std::int64_t id = 0;
    std::string name;
    std::vector<AnalyticsParameter> parameters;  // in the order given
};

class AnalyticsRecorder final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.db";
    static constexpr std::size_t MaximumNameLength = 40;
    static constexpr std::size_t MaximumValueLength = 100;
    static constexpr std::size_t MaximumParameters = 25;

    AnalyticsRecorder(Runtime& runtime, LocalAnalyticsSettings settings = LocalAnalyticsSettings::FromEnvironment());
    ~AnalyticsRecorder() override;
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    std::optional<AnalyticsApp> DefaultApp() override;
    void SetSessionTimeout(std::chrono::seconds timeout) override;
    void SetConsent(const AnalyticsConsent& consent) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    LocalAnalyticsSettings& Settings() { return m_Settings; }
    // What the file holds (all runs), read back for tests and the run report.
    std::vector<RecordedEvent> Events() const;
    std::map<std::string, int> CountsByName() const;
    std::optional<std::string> UserProperty(const std::string& name) const;
    AnalyticsConsent Consent() const;
    bool IsCollectionEnabled() const;
    std::int64_t SessionTimeoutSeconds() const;
    // Events sent in this run that were not recorded (no consent, a bad name).
    int DroppedCount() const { return m_Dropped; }
    bool IsPersistent() const { return m_Persistent; }

private:
    bool Open(const std::string& path);
    void SetSetting(const char* name, const std::string& value);
    std::optional<std::string> Setting(const char* name) const;
    bool Exec(const char* sql);

    MainThreadQueue& m_Queue;
    LocalAnalyticsSettings m_Settings;
    sqlite3* m_Db = nullptr;
    bool m_Persistent = false;
    std::int64_t m_Session = 0;
    int m_Dropped = 0;
};

}  // namespace engine
