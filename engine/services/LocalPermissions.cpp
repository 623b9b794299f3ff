/*
 * Reads grants from the preference store and answers requests from a queued task, which writes the
 * grant before calling back, so IsGranted already agrees inside the callback.
 */
#include "engine/services/LocalPermissions.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

LocalPermissions::LocalPermissions(Runtime& runtime, bool refuse)
    : m_Runtime(runtime), m_Queue(runtime.Module<MainThreadQueue>()), m_Refuse(refuse) {}

bool LocalPermissions::RefuseFromEnvironment() {
    const char* value = std::getenv(EnvironmentVariable);
    // Unset and empty both mean grant, without the warning that other unknown words get.
    if (!value || !*value) return false;
    const std::string_view text(value);
    if (text == "refuse") return true;
    if (text != "grant") Log::Warning("{}: '{}' is neither 'grant' nor 'refuse'; granting", EnvironmentVariable, text);
    return false;
}

bool LocalPermissions::IsGranted(const std::string& permission) const {
    return m_Runtime.Module<Preferences>().GetInt(KeyPrefix + permission) == 1;
}

void LocalPermissions::Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) {
    ++m_Requests;
    // Copied now, so a later SetRefuse affects only later requests.
    const bool refuse = m_Refuse;
    Runtime* runtime = &m_Runtime;
    m_Queue.Post([runtime, permission, refuse, answer = std::move(answer)] {
        // A refusal writes nothing, so a grant stored earlier still stands.
        if (!refuse) {
            Preferences& prefs = runtime->Module<Preferences>();
            prefs.SetInt(KeyPrefix + permission, 1);
            prefs.Save();
        }
        if (answer) answer(refuse ? PermissionAnswer::Denied : PermissionAnswer::Granted);
    });
}

}  // namespace engine
