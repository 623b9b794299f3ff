#include "engine/internal/prefs/PreferenceDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored by name, in the variant's order, so the file reads plainly in the sqlite3 shell.
constexpr std::string_view kKindNames[] = {"int", "float", "text"};

// Another connection (a second copy of the game, a backup tool) may hold the
// write lock for a moment; waiting beats failing the save.
constexpr int kBusyTimeoutMs = 2000;

enum class OpenStatus { Ok, Corrupt, Failed };

struct Attempt {
    OpenStatus status = OpenStatus::Failed;
    sqlite3* connection = nullptr;
    std::string reason;
    int code = SQLITE_OK;
};

// A prepared statement that finalizes itself; every value goes in through Bind.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : m_Result(sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr)) {}
    ~Statement() { sqlite3_finalize(m_Handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsPrepared() const { return m_Result == SQLITE_OK; }
    int PrepareResult() const { return m_Result; }
    sqlite3_stmt* Handle() const { return m_Handle; }

    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(m_Handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindValue(int index, const PreferenceValue& value) {
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int64(m_Handle, index, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(m_Handle, index, *f);
        } else {
            BindText(index, std::get<std::string>(value));
        }
    }

    int Step() { return sqlite3_step(m_Handle); }
    // Runs to the end; SQLITE_OK when every step succeeded.
    int Run() {
        if (!IsPrepared()) return m_Result;
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW) rc = Step();
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    std::string ColumnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_Handle, column))) : std::string();
    }

private:
    sqlite3_stmt* m_Handle = nullptr;
    int m_Result;
};

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures that say nothing about the file: another connection holds it, or
// the disk is full. Moving the file aside would lose a healthy store.
bool IsPassing(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL || primary == SQLITE_NOMEM;
}

bool FolderIsWritable(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// The first of path.corrupt, path.corrupt-2, ... that is not taken, so an
// older backup is never overwritten by a newer one.
std::string FreeBackupPath(const std::string& path) {
    const std::string base = path + ".corrupt";
    std::error_code code;
    if (!fs::exists(base, code) && !fs::exists(base + "-wal", code)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!fs::exists(candidate, code) && !fs::exists(candidate + "-wal", code)) return candidate;
    }
}

// A path as an SQLite URI ("file:" form): the characters a URI gives meaning to are escaped.
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

// The first column of the first row of a pragma, or the error code.
int QueryPragma(sqlite3* connection, const char* sql, std::string& answer) {
    Statement statement(connection, sql);
    if (!statement.IsPrepared()) return statement.PrepareResult();
    const int rc = statement.Step();
    if (rc == SQLITE_ROW) answer = statement.ColumnText(0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<PreferenceValue> ReadValue(const Statement& row, std::string_view kind) {
    sqlite3_stmt* handle = row.Handle();
    if (kind == kKindNames[0]) {
        const sqlite3_int64 value = sqlite3_column_int64(handle, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return PreferenceValue(static_cast<int>(value));
    }
    if (kind == kKindNames[1]) {
        // SQLite stores a NaN as NULL.
        if (sqlite3_column_type(handle, 2) == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
        return PreferenceValue(static_cast<float>(sqlite3_column_double(handle, 2)));
    }
    if (kind == kKindNames[2]) return PreferenceValue(row.ColumnText(2));
    return std::nullopt;
}

int LoadEntries(sqlite3* connection, const std::string& path, PreferenceMap& entries) {
    Statement select(connection, "SELECT key, kind, value FROM preferences");
    if (!select.IsPrepared()) return select.PrepareResult();
    int rc = select.Step();
    for (; rc == SQLITE_ROW; rc = select.Step()) {
        std::string key = select.ColumnText(0);
        const std::string kind = select.ColumnText(1);
        if (std::optional<PreferenceValue> value = ReadValue(select, kind)) {
            entries.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("Preferences: skipped '{}' in '{}': unreadable {} value", key, path, kind);
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool HasTable(sqlite3* connection) {
    Statement statement(connection, "SELECT 1 FROM sqlite_schema WHERE name = 'preferences'");
    return statement.IsPrepared() && statement.Step() == SQLITE_ROW;
}

// Everything after the file is opened: each step touches the file, so a
// damaged one shows up here as NOTADB or CORRUPT. The file is only read until
// it has proved readable, so a refused file is moved aside exactly as it was.
int Prepare(sqlite3* connection, const std::string& path, PreferenceMap& entries) {
    std::string answer;
    int rc = QueryPragma(connection, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return rc;
    if (answer != "ok") return SQLITE_CORRUPT;
    const bool hasTable = HasTable(connection);
    if (hasTable && (rc = LoadEntries(connection, path, entries)) != SQLITE_OK) return rc;
    if ((rc = QueryPragma(connection, "PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) return rc;
    if (answer != "wal") Log::Warning("Preferences: '{}' could not use WAL (journal mode is '{}')", path, answer);
    // FULL, not NORMAL: saves are rare, and with FULL a save also survives a power cut.
    if ((rc = Statement(connection, "PRAGMA synchronous=FULL").Run()) != SQLITE_OK) return rc;
    if (hasTable) return SQLITE_OK;
    return Statement(connection,
                     "CREATE TABLE IF NOT EXISTS preferences ("
                     "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)")
        .Run();
}

Attempt TryOpen(const std::string& path, PreferenceMap& entries) {
    Attempt attempt;
    int rc = sqlite3_open_v2(path.c_str(), &attempt.connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(attempt.connection, kBusyTimeoutMs);
        rc = Prepare(attempt.connection, path, entries);
    }
    if (rc == SQLITE_OK) {
        attempt.status = OpenStatus::Ok;
        return attempt;
    }
    attempt.status = IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Failed;
    attempt.code = rc;
    attempt.reason = attempt.connection ? sqlite3_errmsg(attempt.connection) : sqlite3_errstr(rc);
    if (rc == SQLITE_CORRUPT && attempt.reason == "not an error") attempt.reason = "integrity check failed";
    sqlite3_close(attempt.connection);
    attempt.connection = nullptr;
    entries.clear();
    return attempt;
}

// The WAL belongs with its database, so it goes aside too; the shared-memory
// index is rebuilt from them and is simply dropped.
bool MoveAside(const std::string& path, const std::string& aside) {
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("Preferences: could not move '{}' aside: {}", path, error.message());
        return false;
    }
    std::error_code ignored;
    fs::rename(path + "-wal", aside + "-wal", ignored);
    fs::remove(path + "-shm", ignored);
    return true;
}

}  // namespace

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::string& path, PreferenceMap& entries) {
    Attempt attempt = TryOpen(path, entries);
    std::error_code code;
    const bool exists = fs::exists(path, code) || fs::exists(path + "-wal", code);
    if (attempt.status == OpenStatus::Failed && exists && !FolderIsWritable(path)) {
        // Nothing can be written here, not even the write-ahead log: read what is stored.
        Log::Warning("Preferences: the folder of '{}' cannot be written; the stored preferences are read, and "
                     "changes last only this run",
                     path);
        return OpenReadOnly(path, entries);
    }
    // A file that opens but whose table cannot be read (the wrong shape, a
    // folder in the log's place) is as damaged as one that does not open.
    const bool damaged = attempt.status == OpenStatus::Corrupt ||
                         (attempt.status == OpenStatus::Failed && exists && !IsPassing(attempt.code));
    if (damaged) {
        const std::string aside = FreeBackupPath(path);
        Log::Error("Preferences: '{}' is not a readable database ({}); moving it to '{}' and starting afresh", path,
                   attempt.reason, aside);
        if (MoveAside(path, aside)) attempt = TryOpen(path, entries);
    }
    if (attempt.status != OpenStatus::Ok) {
        Log::Error("Preferences: cannot open '{}' ({}); preferences will not be kept", path, attempt.reason);
        return nullptr;
    }
    return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(attempt.connection, path, false));
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::OpenReadOnly(const std::string& path, PreferenceMap& entries) {
    // Plain read-only first, which still sees a save left in the write-ahead
    // log; "immutable" when even that needs a file it cannot make.
    for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* connection = nullptr;
        const std::string uri = UriOf(path) + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(connection, kBusyTimeoutMs);
            rc = LoadEntries(connection, path, entries);
        }
        if (rc == SQLITE_OK) return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(connection, path, true));
        sqlite3_close(connection);
        entries.clear();
    }
    Log::Error("Preferences: cannot read '{}'; preferences are kept in memory only", path);
    return nullptr;
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Replace(std::unique_ptr<PreferenceDatabase> damaged) {
    const std::string path = damaged->m_Path;
    const std::string why = damaged->m_LastError;
    damaged.reset();  // closes the connection before the file moves
    const std::string aside = FreeBackupPath(path);
    if (!MoveAside(path, aside)) {
        Log::Error("Preferences: '{}' refused to save ({}); preferences are kept in memory only", path, why);
        return nullptr;
    }
    PreferenceMap none;
    Attempt attempt = TryOpen(path, none);
    if (attempt.status != OpenStatus::Ok) {
        Log::Error("Preferences: cannot make a fresh '{}' ({}); preferences are kept in memory only", path,
                   attempt.reason);
        return nullptr;
    }
    Log::Error("Preferences: '{}' refused to save ({}); it was moved to '{}' and a fresh file holds the current values",
               path, why, aside);
    return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(attempt.connection, path, false));
}

PreferenceDatabase::~PreferenceDatabase() { sqlite3_close(m_Connection); }

PreferenceDatabase::WriteResult PreferenceDatabase::Write(bool clearAll, const std::vector<PreferenceChange>& changes) {
    if (m_ReadOnly) return WriteResult::Retry;
    int rc = Statement(m_Connection, "BEGIN IMMEDIATE").Run();
    if (rc == SQLITE_OK && clearAll) rc = Statement(m_Connection, "DELETE FROM preferences").Run();

    if (rc == SQLITE_OK) {
        Statement upsert(m_Connection, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement erase(m_Connection, "DELETE FROM preferences WHERE key = ?1");
        rc = upsert.PrepareResult();
        if (rc == SQLITE_OK) rc = erase.PrepareResult();
        for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
            const auto& [key, value] = *it;
            Statement& statement = value ? upsert : erase;
            sqlite3_reset(statement.Handle());
            statement.BindText(1, key);
            if (value) {
                statement.BindText(2, kKindNames[value->index()]);
                statement.BindValue(3, *value);
            }
            const int step = statement.Step();
            rc = step == SQLITE_DONE ? SQLITE_OK : step;
        }
    }

    if (rc == SQLITE_OK) rc = Statement(m_Connection, "COMMIT").Run();
    if (rc != SQLITE_OK) {
        m_LastError = sqlite3_errmsg(m_Connection);
        if (!sqlite3_get_autocommit(m_Connection)) Statement(m_Connection, "ROLLBACK").Run();
        if (!IsPassing(rc)) return WriteResult::Damaged;  // Replace says why
        Log::Error("Preferences: saving to '{}' failed: {}; trying again at the next save", m_Path, m_LastError);
        return WriteResult::Retry;
    }
    return WriteResult::Ok;
}

}  // namespace engine
