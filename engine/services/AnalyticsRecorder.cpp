/*
 * Records analytics in a SQLite database: opening it creates the tables and adds one session row,
 * and events logged afterwards point at that row. Settings, consent and user properties are
 * upserted by name, so each holds one current value, and LogEvent reads the collection switch and
 * the consent back from the database on each call instead of caching them. When the file cannot be
 * used, the same schema is built in memory; with no database at all, reads answer with defaults
 * and writes store nothing.
 */
#include "engine/services/AnalyticsRecorder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

constexpr int BusyTimeoutMs = 2000;
constexpr const char* SchemaVersion = "1";

// Runs on each open, so IF NOT EXISTS lets it pass over a file from an earlier launch. The primary
// keys matter to the code below: its ON CONFLICT clauses need a unique key on exactly the columns
// they name.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES sessions(id),
    name TEXT NOT NULL,
    recorded_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS events_by_name ON events(name);
CREATE TABLE IF NOT EXISTS event_parameters (
    event_id INTEGER NOT NULL REFERENCES events(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (event_id, name));
CREATE TABLE IF NOT EXISTS user_properties (name TEXT PRIMARY KEY, value TEXT NOT NULL, set_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS consent (name TEXT PRIMARY KEY, granted INTEGER NOT NULL, set_at INTEGER NOT NULL);
)sql";

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The service's own rule for names: a letter, then letters, digits or underscores.
bool IsValidName(std::string_view name) {
    if (name.empty() || name.size() > AnalyticsRecorder::MaximumNameLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Cuts at the limit without splitting a UTF-8 sequence.
std::string Bounded(const std::string& value) {
    if (value.size() <= AnalyticsRecorder::MaximumValueLength) return value;
    // The value is longer than the limit here, so value[end] is a real byte, the first one to be
    // cut. If it is a continuation byte, the cut moves back to the start of that character: with a
    // two-byte character at offsets 99 and 100, end goes from 100 to 99 and both bytes are left
    // out.
    std::size_t end = AnalyticsRecorder::MaximumValueLength;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return value.substr(0, end);
}

// Owns one prepared statement and finalizes it on scope exit. A null database or SQL that fails to
// prepare leaves m_Ok false, and Row and Run then return false, so callers can chain binds and
// check only the last result. Bind indexes count from 1, column indexes from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_Ok = db && sqlite3_prepare_v2(db, sql, -1, &m_Handle, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(m_Handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_Ok; }
    Statement& Text(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
        sqlite3_bind_text(m_Handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int index, std::int64_t value) {
        sqlite3_bind_int64(m_Handle, index, value);
        return *this;
    }
    bool Row() { return m_Ok && sqlite3_step(m_Handle) == SQLITE_ROW; }
    bool Run() { return m_Ok && sqlite3_step(m_Handle) == SQLITE_DONE; }
    std::string ColumnText(int column) const {
        const unsigned char* text = sqlite3_column_text(m_Handle, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(m_Handle, column); }

private:
    sqlite3_stmt* m_Handle = nullptr;
    bool m_Ok = false;
};

}  // namespace

// Only the exact text 'unavailable' changes anything. An unset or empty variable and 'available'
// keep the defaults, and so does another value, after a warning.
LocalAnalyticsSettings LocalAnalyticsSettings::FromEnvironment() {
    LocalAnalyticsSettings settings;
    if (const char* value = std::getenv(EnvironmentVariable); value && *value) {
        const std::string_view text(value);
        if (text == "unavailable") {
            settings.dependencyStatus = DependencyStatus::UnavailableOther;
        } else if (text != "available") {
            Log::Warning("{}: '{}' is neither 'available' nor 'unavailable'", EnvironmentVariable, text);
        }
    }
    return settings;
}

AnalyticsRecorder::AnalyticsRecorder(Runtime& runtime, LocalAnalyticsSettings settings)
    : m_Queue(runtime.Module<MainThreadQueue>()), m_Settings(settings) {
    const std::string& folder = runtime.App().persistentDataPath;
    if (!folder.empty() && Open((std::filesystem::path(folder) / FileName).string())) {
        m_Persistent = true;
    } else {
        if (!folder.empty()) Log::Error("Analytics: {} cannot be used; recording in memory", FileName);
        Open(":memory:");
    }
}

AnalyticsRecorder::~AnalyticsRecorder() { sqlite3_close(m_Db); }

bool AnalyticsRecorder::Open(const std::string& path) {
    // A COMMIT that fails at the end returns false with the handle still open, so the
    // constructor's second attempt has to close it here. Closing null is a no-op.
    sqlite3_close(m_Db);
    m_Db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Analytics: cannot open {}: {}", path, m_Db ? sqlite3_errmsg(m_Db) : "out of memory");
        sqlite3_close(m_Db);
        m_Db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_Db, BusyTimeoutMs);
    if (!Exec("PRAGMA foreign_keys = ON") || !Exec("BEGIN") || !Exec(Schema)) {
        Exec("ROLLBACK");
        sqlite3_close(m_Db);
        m_Db = nullptr;
        return false;
    }
    Statement session(m_Db, "INSERT INTO sessions(started_at) VALUES (?)");
    if (!session.Int(1, NowMs()).Run()) {
        Exec("ROLLBACK");
        sqlite3_close(m_Db);
        m_Db = nullptr;
        return false;
    }
    // Read before SetSetting runs, because inserting a settings row would change the connection's
    // last row id. LogEvent stores this value with each event.
    m_Session = sqlite3_last_insert_rowid(m_Db);
    SetSetting("schema_version", SchemaVersion);
    return Exec("COMMIT");
}

bool AnalyticsRecorder::Exec(const char* sql) {
    if (!m_Db) return false;
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Error("Analytics: {}", message ? message : "the database refused a statement");
        sqlite3_free(message);
        return false;
    }
    return true;
}

void AnalyticsRecorder::SetSetting(const char* name, const std::string& value) {
    Statement set(m_Db, "INSERT INTO settings(name, value) VALUES (?, ?) "
                        "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
    if (!set.Text(1, name).Text(2, value).Run()) Log::Error("Analytics: the setting {} was not stored", name);
}

std::optional<std::string> AnalyticsRecorder::Setting(const char* name) const {
    Statement get(m_Db, "SELECT value FROM settings WHERE name = ?");
    if (!get.Text(1, name).Row()) return std::nullopt;
    return get.ColumnText(0);
}

void AnalyticsRecorder::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // The status is fixed now, so changing Settings() before the posted answer runs does not alter
    // it. A missing database overrides the configured status.
    const DependencyStatus status = m_Db ? m_Settings.dependencyStatus : DependencyStatus::UnavailableOther;
    m_Queue.Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

std::optional<AnalyticsApp> AnalyticsRecorder::DefaultApp() {
    if (m_Settings.noDefaultApp || !m_Db) return std::nullopt;
    return AnalyticsApp{"kestrel-local"};
}

void AnalyticsRecorder::SetSessionTimeout(std::chrono::seconds timeout) {
    SetSetting("session_timeout_seconds", std::to_string(timeout.count()));
}

void AnalyticsRecorder::SetConsent(const AnalyticsConsent& consent) {
    // One transaction holds both flags, so the stored consent never mixes an old flag with a new
    // one. Once a write fails, ok skips the remaining one and the whole change is rolled back.
    if (!Exec("BEGIN")) return;
    bool ok = true;
    for (const auto& [name, granted] : {std::pair{"analytics_storage", consent.analyticsStorage},
                                        std::pair{"ad_storage", consent.adStorage}}) {
        Statement set(m_Db, "INSERT INTO consent(name, granted, set_at) VALUES (?, ?, ?) "
                            "ON CONFLICT(name) DO UPDATE SET granted = excluded.granted, set_at = excluded.set_at");
        ok = ok && set.Text(1, name).Int(2, granted ? 1 : 0).Int(3, NowMs()).Run();
    }
    Exec(ok ? "COMMIT" : "ROLLBACK");
}

void AnalyticsRecorder::SetUserProperty(const std::string& name, const std::string& value) {
    if (!IsValidName(name)) {
        Log::Warning("Analytics: the user property name '{}' is not valid; not stored", name);
        return;
    }
    Statement set(m_Db, "INSERT INTO user_properties(name, value, set_at) VALUES (?, ?, ?) "
                        "ON CONFLICT(name) DO UPDATE SET value = excluded.value, set_at = excluded.set_at");
    if (!set.Text(1, name).Text(2, Bounded(value)).Int(3, NowMs()).Run()) {
        Log::Error("Analytics: the user property {} was not stored", name);
    }
}

void AnalyticsRecorder::SetCollectionEnabled(bool enabled) { SetSetting("collection_enabled", enabled ? "1" : "0"); }

void AnalyticsRecorder::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Both answers come from the database, so a change of consent applies from the next event. On
    // a first launch neither is stored, which counts as off.
    if (!IsCollectionEnabled() || !Consent().analyticsStorage) {
        ++m_Dropped;
        Log::Debug("Analytics: '{}' not recorded: collection is off or analytics storage is not granted", name);
        return;
    }
    // The size is checked before repeated names merge, so 25 parameters pass and 26 are refused
    // even if two share a name. One bad parameter name refuses the whole event.
    if (!IsValidName(name) || parameters.size() > MaximumParameters ||
        std::any_of(parameters.begin(), parameters.end(), [](const auto& p) { return !IsValidName(p.name); })) {
        ++m_Dropped;
        Log::Warning("Analytics: the event '{}' has a name or parameters the service refuses; not recorded", name);
        return;
    }
    if (!Exec("BEGIN")) return;
    Statement insert(m_Db, "INSERT INTO events(session_id, name, recorded_at) VALUES (?, ?, ?)");
    bool ok = insert.Int(1, m_Session).Text(2, name).Int(3, NowMs()).Run();
    // Read before the parameters go in, because their inserts change the connection's last row id.
    const std::int64_t id = sqlite3_last_insert_rowid(m_Db);
    for (std::size_t i = 0; ok && i < parameters.size(); ++i) {
        // A repeated parameter name keeps its last value, as the service does.
        Statement parameter(m_Db, "INSERT INTO event_parameters(event_id, position, name, value) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT(event_id, name) DO UPDATE SET value = excluded.value");
        // The upsert leaves position alone: a=1, b=2, a=3 ends as a=3 at position 0 and b=2 at
        // position 1, so Events lists a first.
        ok = parameter.Int(1, id).Int(2, static_cast<std::int64_t>(i)).Text(3, parameters[i].name)
                 .Text(4, Bounded(parameters[i].value)).Run();
    }
    if (!ok) {
        // The message is read before the rollback, since a further call on the connection can
        // replace it.
        Log::Error("Analytics: the event '{}' was not recorded: {}", name, sqlite3_errmsg(m_Db));
        Exec("ROLLBACK");
        ++m_Dropped;
        return;
    }
    Exec("COMMIT");
}

std::vector<RecordedEvent> AnalyticsRecorder::Events() const {
    std::vector<RecordedEvent> events;
    Statement all(m_Db, "SELECT id, name FROM events ORDER BY id");
    while (all.Row()) events.push_back({all.ColumnInt(0), all.ColumnText(1), {}});
    for (RecordedEvent& event : events) {
        Statement parameters(m_Db, "SELECT name, value FROM event_parameters WHERE event_id = ? ORDER BY position");
        parameters.Int(1, event.id);
        while (parameters.Row()) event.parameters.push_back({parameters.ColumnText(0), parameters.ColumnText(1)});
    }
    return events;
}

std::map<std::string, int> AnalyticsRecorder::CountsByName() const {
    std::map<std::string, int> counts;
    Statement count(m_Db, "SELECT name, COUNT(*) FROM events GROUP BY name");
    while (count.Row()) counts[count.ColumnText(0)] = static_cast<int>(count.ColumnInt(1));
    return counts;
}

// None means never stored, which differs from a property stored as empty text.
std::optional<std::string> AnalyticsRecorder::UserProperty(const std::string& name) const {
    Statement get(m_Db, "SELECT value FROM user_properties WHERE name = ?");
    if (!get.Text(1, name).Row()) return std::nullopt;
    return get.ColumnText(0);
}

AnalyticsConsent AnalyticsRecorder::Consent() const {
    // Both flags start false, so a name with no stored row reads as not granted.
    AnalyticsConsent consent;
    Statement get(m_Db, "SELECT name, granted FROM consent");
    while (get.Row()) {
        const std::string name = get.ColumnText(0);
        if (name == "analytics_storage") consent.analyticsStorage = get.ColumnInt(1) != 0;
        if (name == "ad_storage") consent.adStorage = get.ColumnInt(1) != 0;
    }
    return consent;
}

// A setting that was never stored is an empty optional, which does not equal "1", so collection
// stays off until it is switched on.
bool AnalyticsRecorder::IsCollectionEnabled() const { return Setting("collection_enabled") == std::optional<std::string>("1"); }

std::int64_t AnalyticsRecorder::SessionTimeoutSeconds() const {
    const std::optional<std::string> value = Setting("session_timeout_seconds");
    // Gives 0 when no timeout was stored. A timeout of 30 minutes is stored as "1800" and read
    // back as 1800.
    return value ? std::strtoll(value->c_str(), nullptr, 10) : 0;
}

}  // namespace engine
