/*
 * Holds timed calls on behalf of behaviours and fires the due ones when RunDue is called.
 * Cancelling only marks an entry, and RunDue removes marked entries after its loop, so a call may
 * cancel itself or others while the list is being walked.
 */
#include "engine/routine/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/internal/core/Guarded.h"
#include "engine/time/Time.h"

namespace engine {

struct DelayedCalls::Entry {
    Handle<Behaviour> owner;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    float rate = -1.0f;  // below 0: once
    bool cancelled = false;
};

DelayedCalls::DelayedCalls(const Clock& clock) : m_Clock(clock) {}

DelayedCalls::~DelayedCalls() = default;

void DelayedCalls::Invoke(Behaviour& owner, const std::string& name, std::function<void()> call, float delay,
                          float rate) {
    auto entry = std::make_unique<Entry>();
    entry->owner = Handle<Behaviour>(&owner);
    entry->name = name;
    entry->call = std::move(call);
    entry->due = m_Clock.time + std::max(0.0f, delay);
    entry->rate = rate;
    m_Calls.push_back(std::move(entry));
}

void DelayedCalls::Cancel(const Behaviour& owner, const std::string* name) {
    for (auto& entry : m_Calls) {
        // A null name matches all of the owner's calls.
        if (entry->owner.Get() == &owner && (!name || entry->name == *name)) entry->cancelled = true;
    }
}

bool DelayedCalls::IsInvoking(const Behaviour& owner, const std::string* name) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(), [&](const auto& entry) {
        return !entry->cancelled && entry->owner.Get() == &owner && (!name || entry->name == *name);
    });
}

void DelayedCalls::RunDue() {
    // The count is fixed up front: calls added during the loop wait for the next run, even with a
    // delay of 0.
    const size_t count = m_Calls.size();
    for (size_t i = 0; i < count; ++i) {
        // Entries live on the heap, so this pointer holds when the vector grows.
        Entry* entry = m_Calls[i].get();
        if (entry->cancelled) continue;
        if (!entry->owner) {
            entry->cancelled = true;
            continue;
        }
        if (m_Clock.time + Time::ClockTolerance < entry->due) continue;
        // A repeat moves on from its due time, not from the clock, so late frames cause no drift:
        // due at 1.0 with a rate of 0.5 and fired at 1.2, it is next due at 1.5.
        if (entry->rate < 0.0f) {
            // Marked before the call runs, so inside it this entry no longer counts as invoking
            // and the call can schedule itself anew.
            entry->cancelled = true;
        } else {
            // A rate of 0 would fire without end in one frame: once per frame
            // instead, due just past the tolerance so a stopped clock holds it.
            entry->due = entry->rate > 0.0f ? entry->due + entry->rate : m_Clock.time + 10.0 * Time::ClockTolerance;
        }
        auto call = entry->call;  // the call may add entries and move the vector
        Guarded(*entry->owner, "A delayed call", [&] { call(); });
    }
    std::erase_if(m_Calls, [](const auto& e) { return e->cancelled; });
}

void DelayedCalls::Clear() { m_Calls.clear(); }

}  // namespace engine
