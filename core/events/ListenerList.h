// An ordered list of callbacks run together. The same callback may be added
// more than once and then runs once per registration; removal takes away the
// last equal registration.
//
// A run walks the entries as they were when it began: a listener that adds or
// removes entries changes the next run, not this one (the entries are shared
// with the run and copied only when changed during it). A listener may also
// destroy the list's owner; the run then stops and never touches the list
// again.
#pragma once

#include <memory>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/log/Log.h"

namespace Kestrel {

template <typename... Args>
class ListenerList {
public:
    using Listener = Callback<Args...>;

    ListenerList() : m_Alive(std::make_shared<bool>(true)) {}
    ~ListenerList() { *m_Alive = false; }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void Add(Listener listener) {
        if (!listener) {
            engine::Log::Warning("An empty listener was not added");
            return;
        }
        Writable().push_back(std::move(listener));
    }

    // Returns whether a registration was removed.
    bool Remove(const Listener& listener) {
        if (!m_Entries) return false;
        for (auto it = m_Entries->rbegin(); it != m_Entries->rend(); ++it) {
            if (*it == listener) {
                const auto index = static_cast<std::ptrdiff_t>(m_Entries->rend() - it) - 1;
                auto& entries = Writable();
                entries.erase(entries.begin() + index);
                return true;
            }
        }
        return false;
    }

    void Clear() { m_Entries.reset(); }
    bool IsEmpty() const { return !m_Entries || m_Entries->empty(); }
    int Count() const { return m_Entries ? static_cast<int>(m_Entries->size()) : 0; }

    // Runs every listener registered when the run began, in order. Returns
    // false when the list was destroyed by one of them (the rest are skipped).
    bool Run(Args... args) const {
        if (IsEmpty()) return true;
        const std::shared_ptr<const std::vector<Listener>> snapshot = m_Entries;
        const std::shared_ptr<const bool> alive = m_Alive;
        for (const Listener& listener : *snapshot) {
            listener(args...);
            if (!*alive) return false;
        }
        return true;
    }

private:
    // The entries, copied first when a run in progress still shares them.
    std::vector<Listener>& Writable() {
        if (!m_Entries) {
            m_Entries = std::make_shared<std::vector<Listener>>();
        } else if (m_Entries.use_count() > 1) {
            m_Entries = std::make_shared<std::vector<Listener>>(*m_Entries);
        }
        return *m_Entries;
    }

    std::shared_ptr<std::vector<Listener>> m_Entries;
    std::shared_ptr<bool> m_Alive;
};

}  // namespace Kestrel
