// The SQLite file behind the preference store (private to engine/prefs).
//
// One table of (key, kind, value). The file runs in WAL mode with
// synchronous=FULL, so a committed save survives the process being killed (and
// a power cut) and a reader never sees half a save. A file that is not a
// readable database is moved aside to "<file>.corrupt" and a fresh one is made,
// so a damaged file costs the player their settings, never the game.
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

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    // Applies the changes in one transaction (emptying the table first when
    // `clearAll`); on failure nothing is applied and the reason is logged.
    bool Write(bool clearAll, const std::vector<PreferenceChange>& changes);

    const std::string& Path() const { return m_Path; }

private:
    PreferenceDatabase(sqlite3* connection, std::string path) : m_Connection(connection), m_Path(std::move(path)) {}

    sqlite3* m_Connection;
    std::string m_Path;
};

}  // namespace engine
