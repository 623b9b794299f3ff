/*
 * Serves typed settings from an in-memory map that is filled from the database file on first use.
 * Setters and deletes record only the names of changed keys; Save looks up each current value and
 * hands the batch to PreferenceDatabase, where a missing value means the row is erased. With no
 * database, the same calls go on working against the map alone.
 */
#include "engine/prefs/Preferences.h"

#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/internal/prefs/PreferenceDatabase.h"

namespace engine {

Preferences::Preferences(Runtime& runtime) : m_Runtime(runtime) {}

// Saving here covers a runtime torn down without a shutdown. Nothing can be
// unsaved unless the store was opened, so the runtime is not touched.
Preferences::~Preferences() { Save(); }

void Preferences::OnShutdown() { Save(); }

void Preferences::EnsureOpen() {
    if (m_Opened) return;
    // Set before the attempt, so a failed open is not tried again on every later call.
    m_Opened = true;
    const std::string& folder = m_Runtime.App().persistentDataPath;
    if (folder.empty()) {
        // The data folder's resolution has said so already, once.
        Log::Info("Preferences: no data folder; kept in memory only");
        return;
    }
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    m_Database = PreferenceDatabase::Open(path, m_Entries);
}

// The pointer reaches into m_Entries and is good only until that entry changes, so the getters
// copy the value at once. A missing key and a value of another type both give null.
template <typename T>
const T* Preferences::Find(std::string_view key) {
    EnsureOpen();
    auto it = m_Entries.find(key);
    return it == m_Entries.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    EnsureOpen();
    m_Entries.insert_or_assign(std::string(key), std::move(value));
    // Only the name is kept: setting a key to 3 and then to 5 before a save writes one row,
    // holding 5.
    m_Unsaved.emplace(key);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) {
    EnsureOpen();
    return m_Entries.find(key) != m_Entries.end();
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureOpen();
    auto it = m_Entries.find(key);
    if (it == m_Entries.end()) return;
    m_Entries.erase(it);
    m_Unsaved.emplace(key);
}

void Preferences::DeleteAll() {
    EnsureOpen();
    m_Entries.clear();
    // Clearing the table covers these earlier changes. Keys set after this call are recorded anew,
    // and Write inserts them after its DELETE in the same transaction.
    m_Unsaved.clear();
    m_ClearUnsaved = true;
}

void Preferences::Save() {
    if (m_Unsaved.empty() && !m_ClearUnsaved) return;
    if (m_Database) {
        std::vector<PreferenceChange> changes;
        changes.reserve(m_Unsaved.size());
        for (const std::string& key : m_Unsaved) {
            auto it = m_Entries.find(key);
            changes.emplace_back(key, it == m_Entries.end() ? std::nullopt : std::optional(it->second));
        }
        switch (m_Database->Write(m_ClearUnsaved, changes)) {
            case PreferenceDatabase::WriteResult::Ok: break;
            // Returning here leaves both m_Unsaved and m_ClearUnsaved as they were. A read-only
            // database takes this path at each save.
            case PreferenceDatabase::WriteResult::Retry: return;  // kept for the next save
            case PreferenceDatabase::WriteResult::Damaged:
                // As damage found at open: a fresh file, with everything held in memory.
                m_Database = PreferenceDatabase::Replace(std::move(m_Database));
                // The fresh file is empty, so it needs the whole map, not just the changes
                // gathered above.
                if (m_Database && !WriteEverything()) m_Database.reset();
                if (!m_Database) m_Unsaved.clear();  // in memory only from here: nothing to retry
                break;
        }
    }
    // Also reached with no database: the values stay in m_Entries, and only the record of pending
    // changes is dropped.
    m_Unsaved.clear();
    m_ClearUnsaved = false;
}

// Needs a non-null m_Database. Any result but Ok, Retry included, counts as a refusal and makes
// Save drop the database.
bool Preferences::WriteEverything() {
    std::vector<PreferenceChange> all;
    all.reserve(m_Entries.size());
    for (const auto& [key, value] : m_Entries) all.emplace_back(key, value);
    if (m_Database->Write(true, all) == PreferenceDatabase::WriteResult::Ok) return true;
    Log::Error("Preferences: the fresh '{}' refused to save too; preferences are kept in memory only",
               m_Database->Path());
    return false;
}

void Preferences::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void Preferences::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

// The answer can turn from true to false after a Save that had to give up its database.
bool Preferences::IsPersistent() {
    EnsureOpen();
    return m_Database != nullptr && !m_Database->IsReadOnly();
}

bool Preferences::IsReadOnly() {
    EnsureOpen();
    return m_Database != nullptr && m_Database->IsReadOnly();
}

}  // namespace engine
