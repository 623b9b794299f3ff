// A request that a tryer may refuse: equip this item, change health by this
// much. The argument-less form goes ahead when no tryer is set and records
// when it last ran its listeners; the forms with arguments refuse until a
// tryer is set (the component owning the feature installs it), and the
// two-argument form has no listeners.
#pragma once

#include "core/events/Delegate.h"
#include "core/events/ListenerList.h"

namespace Kestrel {

template <typename... Args>
class Attempt;

template <>
class Attempt<> {
public:
    Attempt() = default;
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    void SetTryer(TryerDelegate tryer) { m_Tryer = std::move(tryer); }
    void AddListener(Callback<> listener) { m_OnExecute.Add(std::move(listener)); }
    void RemoveListener(const Callback<>& listener) { m_OnExecute.Remove(listener); }

    // The time moves only when listeners ran.
    bool Try();
    // Game-clock seconds of the last successful try that had listeners; 0 before.
    float LastExecutionTime() const { return m_LastExecutionTime; }

private:
    TryerDelegate m_Tryer;
    ListenerList<> m_OnExecute;
    float m_LastExecutionTime = 0.0f;
};

template <typename T>
class Attempt<T> {
public:
    Attempt() = default;
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    void SetTryer(GenericTryerDelegate<T> tryer) { m_Tryer = std::move(tryer); }
    void AddListener(Callback<T> listener) { m_OnExecute.Add(std::move(listener)); }
    void RemoveListener(const Callback<T>& listener) { m_OnExecute.Remove(listener); }

    // Listeners get the argument as it was asked for, whatever the tryer made of it.
    bool Try(T arg) {
        if (!m_Tryer || !m_Tryer(arg)) return false;
        m_OnExecute.Run(arg);
        return true;
    }

private:
    GenericTryerDelegate<T> m_Tryer;
    ListenerList<T> m_OnExecute;
};

template <typename T, typename V>
class Attempt<T, V> {
public:
    Attempt() = default;
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    void SetTryer(GenericTryerDelegate<T, V> tryer) { m_Tryer = std::move(tryer); }

    bool Try(T first, V second) { return m_Tryer && m_Tryer(first, second); }

private:
    GenericTryerDelegate<T, V> m_Tryer;
};

}  // namespace Kestrel
