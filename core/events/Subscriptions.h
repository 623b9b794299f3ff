// The listeners one component added to channels, removed again in one call
// (and when the set itself goes), so no add is left without its remove.
// Each listener is added with the component that owns its channel, held
// weakly: a channel whose owner is already gone is not touched. Program-wide
// channels (broadcasts that outlive every scene) are added without an owner.
//
//   m_Subscriptions.Listen(player, player->Death, Callback<>::Bind(this, &Camera::OnDeath));
//   ...
//   void OnDestroy() override { m_Subscriptions.RemoveAll(); }
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/events/Activity.h"
#include "core/events/Attempt.h"
#include "core/events/Message.h"
#include "core/events/Value.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {

class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { RemoveAll(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    using Owner = engine::Handle<engine::Component>;

    template <typename T>
    void Listen(Owner owner, Value<T>& value, Callback<T> listener) {
        value.AddChangeListener(listener);
        Keep(std::move(owner), [&value, listener] { value.RemoveChangeListener(listener); });
    }
    template <typename... Args>
    void Listen(Owner owner, Message<Args...>& message, Callback<Args...> listener) {
        message.AddListener(listener);
        Keep(std::move(owner), [&message, listener] { message.RemoveListener(listener); });
    }
    template <typename... Args>
    void Listen(Owner owner, Attempt<Args...>& attempt, Callback<Args...> listener) {
        attempt.AddListener(listener);
        Keep(std::move(owner), [&attempt, listener] { attempt.RemoveListener(listener); });
    }
    void ListenStart(Owner owner, Activity& activity, Callback<> listener) {
        activity.AddStartListener(listener);
        Keep(std::move(owner), [&activity, listener] { activity.RemoveStartListener(listener); });
    }
    void ListenStop(Owner owner, Activity& activity, Callback<> listener) {
        activity.AddStopListener(listener);
        Keep(std::move(owner), [&activity, listener] { activity.RemoveStopListener(listener); });
    }
    // A program-wide broadcast: always there to remove from.
    template <typename... Args>
    void ListenForever(Message<Args...>& message, Callback<Args...> listener) {
        message.AddListener(listener);
        m_Entries.push_back({Owner{}, false, [&message, listener] { message.RemoveListener(listener); }});
    }

    bool IsEmpty() const { return m_Entries.empty(); }

    // Removes every listener whose channel is still there, newest first.
    void RemoveAll() {
        std::vector<Entry> entries;
        entries.swap(m_Entries);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->owned || it->owner) it->remove();
        }
    }

private:
    struct Entry {
        Owner owner;
        bool owned = true;
        std::function<void()> remove;
    };

    void Keep(Owner owner, std::function<void()> remove) {
        m_Entries.push_back({std::move(owner), true, std::move(remove)});
    }

    std::vector<Entry> m_Entries;
};

}  // namespace Kestrel
