// A scene event: a list of callbacks that content binds, the way a scene file
// wires a button's click or a trigger's enter to the operations it starts.
//
// An event carries zero or one argument. A callback may be bound to an object
// (usually the component that owns the operation); once that object has been
// destroyed the callback is skipped and dropped, so nobody has to unbind on
// destruction. Callbacks run in the order they were added. A callback may add
// or remove listeners while the event runs: one added is first called on the
// next Invoke, one removed is not called again.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "a scene event carries zero or one argument");

public:
    using Callback = std::function<void(Args...)>;

    // An unbound callback: called until removed. Returns its id (never 0).
    int AddListener(Callback callback) { return Add(std::move(callback), nullptr); }

    // A callback bound to `owner`: skipped once the owner is destroyed.
    int AddListener(const Object& owner, Callback callback) { return Add(std::move(callback), owner.GetAnchor()); }

    // A member operation of a component, bound to it.
    template <typename C>
    int AddListener(C& owner, void (C::*operation)(Args...)) {
        C* target = &owner;
        return Add([target, operation](Args... args) { (target->*operation)(args...); }, owner.GetAnchor());
    }

    // False when no listener has that id.
    bool RemoveListener(int id) {
        for (Entry& entry : m_Entries) {
            if (entry.id == id && entry.callback) {
                Drop(entry);
                if (m_Depth == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (Entry& entry : m_Entries) Drop(entry);
        if (m_Depth == 0) Compact();
    }

    // Listeners still to be called: removed ones and those whose owner died are not counted.
    int ListenerCount() const {
        int count = 0;
        for (const Entry& entry : m_Entries) {
            if (IsLive(entry)) ++count;
        }
        return count;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        // By index and up to the size at the start: a callback may append.
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!IsLive(m_Entries[i])) continue;
            // A copy keeps the callable alive if the callback removes itself.
            Callback call = m_Entries[i].callback;
            call(args...);
        }
        if (--m_Depth == 0) Compact();
    }

private:
    struct Entry {
        int id = 0;
        Callback callback;
        bool bound = false;
        std::shared_ptr<Anchor> owner;
    };

    static bool IsLive(const Entry& entry) {
        if (!entry.callback) return false;
        return !entry.bound || (entry.owner && entry.owner->alive);
    }

    int Add(Callback callback, std::shared_ptr<Anchor> owner) {
        if (m_Depth == 0) Compact();
        Entry entry;
        entry.id = m_NextId++;
        entry.bound = owner != nullptr;
        entry.owner = std::move(owner);
        entry.callback = std::move(callback);
        m_Entries.push_back(std::move(entry));
        return m_Entries.back().id;
    }

    static void Drop(Entry& entry) {
        entry.callback = nullptr;
        entry.owner.reset();
    }

    // Entries are only erased while no Invoke walks the list.
    void Compact() {
        std::erase_if(m_Entries, [](const Entry& entry) { return !IsLive(entry); });
    }

    std::vector<Entry> m_Entries;
    int m_NextId = 1;
    int m_Depth = 0;
};

}  // namespace engine
