// The SQLite file behind the preference store (private to engine/prefs).
//
// One table of (key, kind, value). The file runs in WAL mode with
// synchronous=FULL, so a committed save survives the process being killed (and
// a power cut) and a reader never sees half a save. A file that is not a
// readable database, or that opens but refuses every write (a table of the
// wrong shape, a view in its place, a read-only file), is moved aside to
// "<file>.corrupt" (then "-2", "-3" ..., never over an older one) and a fresh
// one is made, so a damaged file costs the player at most the values not yet
// in memory, never the game. In a folder that cannot be written the file is
// still read, read-only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceValue.h"

struct sqlite3;

namespace engine {

// A key and its new value, or nullopt when the key was deleted.
using PreferenceChange = std::pair<std::string, std::optional<PreferenceValue>>;

class PreferenceDatabase {
public:
    // Opens (or creates) the file and reads every entry into `entries`; nullptr,
    // with the reason logged, when no usable database could be had.
    static std::unique_ptr<PreferenceDatabase> Open(const std::string& path, PreferenceMap& entries);

    // Opens the file read-only (a folder that cannot be written) and reads
    // every entry; nullptr, logged, when even that fails.
    static std::unique_ptr<PreferenceDatabase> OpenReadOnly(const std::string& path, PreferenceMap& entries);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    enum class WriteResult {
        Ok,
        // Another connection held the lock, or the disk is full: try again at the next save.
        Retry,
        // The file refused the write itself: it must be replaced.
        Damaged,
    };
    // Applies the changes in one transaction (emptying the table first when
    // `clearAll`); on failure nothing is applied and the reason is logged.
    WriteResult Write(bool clearAll, const std::vector<PreferenceChange>& changes);

    // Closes `damaged`, moves its file aside under a free backup name and
    // opens a fresh, empty one in its place; nullptr, logged, when that fails.
    static std::unique_ptr<PreferenceDatabase> Replace(std::unique_ptr<PreferenceDatabase> damaged);

    const std::string& Path() const { return m_Path; }
    bool IsReadOnly() const { return m_ReadOnly; }

private:
    PreferenceDatabase(sqlite3* connection, std::string path, bool readOnly)
        : m_Connection(connection), m_Path(std::move(path)), m_ReadOnly(readOnly) {}

    sqlite3* m_Connection;
    std::string m_Path;
    bool m_ReadOnly;
    std::string m_LastError;
};

}  // namespace engine
