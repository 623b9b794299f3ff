/*
 * Static front to the current runtime's Preferences module. Each call looks the store up afresh
 * through Store() and holds no state of its own. Without a runtime, reads give the default, HasKey
 * gives false and writes do nothing.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

// Logs an error and returns null when no runtime exists, so callers must test the result. Nothing
// is cached, so a later runtime is picked up by the next call.
Preferences* Store() {
    if (!Runtime::HasCurrent()) {
        Log::Error("PlayerPrefs used with no runtime");
        return nullptr;
    }
    return &Runtime::Current().Module<Preferences>();
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    Preferences* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Preferences* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Preferences* store = Store();
    // The default is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (Preferences* store = Store()) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (Preferences* store = Store()) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (Preferences* store = Store()) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Preferences* store = Store();
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Preferences* store = Store()) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (Preferences* store = Store()) store->DeleteAll();
}

void PlayerPrefs::Save() {
    if (Preferences* store = Store()) store->Save();
}

}  // namespace engine
