// An observable value: the current and the previous value, and listeners told
// of every change. Values compare exactly (no tolerance). Object values
// (engine handles, shared pointers, raw pointers) compare by identity, and
// "none" never counts as a match: Is() is false while the value is none, and
// setting none over none tells no one.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "core/events/ListenerList.h"
#include "engine/core/Object.h"

namespace Kestrel {

template <typename T>
struct IsObjectValue : std::is_pointer<T> {};
template <typename T>
struct IsObjectValue<engine::Handle<T>> : std::true_type {};
template <typename T>
struct IsObjectValue<std::shared_ptr<T>> : std::true_type {};

template <typename T>
class Value {
public:
    Value() = default;
    explicit Value(T initialValue) : m_CurrentValue(initialValue), m_PreviousValue(std::move(initialValue)) {}
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    const T& Get() const { return m_CurrentValue; }
    // The value before the last Set, also while change listeners run.
    const T& GetPrevious() const { return m_PreviousValue; }

    // The previous value is replaced on every call, changed or not.
    void Set(T value) {
        m_PreviousValue = std::move(m_CurrentValue);
        m_CurrentValue = std::move(value);
        if (m_OnChange.IsEmpty() || Same(m_PreviousValue, m_CurrentValue)) return;
        m_OnChange.Run(m_CurrentValue);
    }

    bool Is(const T& value) const {
        if constexpr (IsObjectValue<T>::value) {
            if (IsNone(m_CurrentValue)) return false;
        }
        return Same(m_CurrentValue, value);
    }

    void AddChangeListener(Callback<T> listener) { m_OnChange.Add(std::move(listener)); }
    void RemoveChangeListener(const Callback<T>& listener) { m_OnChange.Remove(listener); }

private:
    // A handle whose target is gone reads as none.
    static bool IsNone(const T& value) { return !value; }
    // Identity for object values (two nones are the same), exact for the rest.
    static bool Same(const T& a, const T& b) { return a == b; }

    T m_CurrentValue{};
    T m_PreviousValue{};
    ListenerList<T> m_OnChange;
};

}  // namespace Kestrel
