// A named state of an entity (running, aiming, reloading ...) that is either
// active or not. Starting and stopping go through tryers, which may refuse;
// the force operations skip them. Listeners run after the flag has changed.
#pragma once

#include "core/events/Delegate.h"
#include "core/events/ListenerList.h"

namespace Kestrel {

class Activity {
public:
    // The name only appears in log lines.
    explicit Activity(const char* name = "activity") : m_Name(name) {}
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    bool Active() const { return m_Active; }
    const char* Name() const { return m_Name; }

    // One slot each: the tryer set last is the one asked.
    void SetStartTryer(TryerDelegate tryer) { m_StartTryer = std::move(tryer); }
    void SetStopTryer(TryerDelegate tryer) { m_StopTryer = std::move(tryer); }

    void AddStartListener(Callback<> listener) { m_OnStart.Add(std::move(listener)); }
    void RemoveStartListener(const Callback<>& listener) { m_OnStart.Remove(listener); }
    void AddStopListener(Callback<> listener) { m_OnStop.Add(std::move(listener)); }
    void RemoveStopListener(const Callback<>& listener) { m_OnStop.Remove(listener); }

    // Return whether the state changed. Without a start tryer nothing may
    // start (a warning each time); without a stop tryer nothing may stop.
    bool TryStart();
    bool TryStop();
    void ForceStart();
    void ForceStop();

private:
    const char* m_Name;
    TryerDelegate m_StartTryer;
    TryerDelegate m_StopTryer;
    ListenerList<> m_OnStart;
    ListenerList<> m_OnStop;
    bool m_Active = false;
};

}  // namespace Kestrel
