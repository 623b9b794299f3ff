// The preference store: small typed settings by key (volume, sensitivity,
// the last chosen weapon ...), kept in <persistentDataPath>/preferences.db.
//
// Reads and writes go to an in-memory copy; Save() writes every change since
// the last save in one transaction, and so do the application pausing or
// losing focus (a phone may kill a game in the background without warning),
// shutdown and the module's destruction. A change that was never saved is lost
// if the process is killed, but whatever was saved stays readable. A file that
// refuses a save is replaced by a fresh one holding every value in memory.
//
// A key holds one type at a time: reading it as another type returns the
// default, as a typed store should (an int written as 3 is not a float 3.0),
// and setting it with another type replaces it. HasKey answers for any type.
//
// The file is opened on first use. With no data folder the store keeps its
// values in memory only; in a folder that cannot be written it reads the file
// and keeps changes in memory.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/RuntimeModule.h"
#include "engine/prefs/PreferenceValue.h"

namespace engine {

class Runtime;
class PreferenceDatabase;

class Preferences final : public RuntimeModule {
public:
    static constexpr const char* FileName = "preferences.db";

    explicit Preferences(Runtime& runtime);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the unsaved changes; a failed save is logged and kept for the next one.
    void Save();
    // False while changes stay in memory only (no data folder, an unusable
    // file, or a folder that cannot be written).
    bool IsPersistent();
    // True when the stored file was read but cannot be written.
    bool IsReadOnly();

    void OnShutdown() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void EnsureOpen();
    // The whole in-memory store into a fresh file; false (logged) when refused.
    bool WriteEverything();
    void Set(std::string_view key, PreferenceValue value);
    template <typename T>
    const T* Find(std::string_view key);

    Runtime& m_Runtime;
    bool m_Opened = false;
    std::unique_ptr<PreferenceDatabase> m_Database;  // null: in memory only
    PreferenceMap m_Entries;
    // Keys set or deleted since the last save; a deleted key is absent from m_Entries.
    std::set<std::string, std::less<>> m_Unsaved;
    bool m_ClearUnsaved = false;
};

}  // namespace engine
