// A broadcast: every listener is called with the arguments of each Send
// (death, fall impact with the landing speed, a step completed ...).
#pragma once

#include "core/events/Delegate.h"
#include "core/events/ListenerList.h"

namespace Kestrel {

template <typename... Args>
class Message {
public:
    Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    void AddListener(Callback<Args...> listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Callback<Args...>& listener) { m_Listeners.Remove(listener); }
    void Send(Args... args) { m_Listeners.Run(args...); }

private:
    ListenerList<Args...> m_Listeners;
};

}  // namespace Kestrel
