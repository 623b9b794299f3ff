/*
 * Flips the flag, then runs the listeners; the try forms ask their tryer first and hand over to
 * the force forms.
 */
#include "core/events/Activity.h"

#include "engine/log/Log.h"

namespace Kestrel {

bool Activity::TryStart() {
    if (m_Active) return false;
    if (!m_StartTryer) {
        engine::Log::Warning("Activity '{}' has no start tryer; the start is refused", m_Name);
        return false;
    }
    if (!m_StartTryer()) return false;
    ForceStart();
    return true;
}

bool Activity::TryStop() {
    if (!m_Active || !m_StopTryer) return false;
    if (!m_StopTryer()) return false;
    ForceStop();
    return true;
}

void Activity::ForceStart() {
    if (m_Active) return;
    // Set before the listeners run, so a listener that calls ForceStart again returns at the
    // check.
    m_Active = true;
    m_OnStart.Run();
}

void Activity::ForceStop() {
    if (!m_Active) return;
    m_Active = false;
    m_OnStop.Run();
}

}  // namespace Kestrel
