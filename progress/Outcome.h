// The result of a step that can fail without throwing: a value, or the reason
// it is missing. The store's layers hand these up instead of exceptions so a
// damaged file ends as one logged line at the store, never mid-frame.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Kestrel {

template <typename T>
class Outcome {
public:
    static Outcome Success(T value) {
        Outcome outcome;
        outcome.m_Value = std::move(value);
        return outcome;
    }
    static Outcome Failure(std::string error) {
        Outcome outcome;
        outcome.m_Error = std::move(error);
        return outcome;
    }

    bool Ok() const { return m_Value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *m_Value; }
    T&& Value() && { return std::move(*m_Value); }
    // Empty when Ok.
    const std::string& Error() const { return m_Error; }

private:
    Outcome() = default;
    std::optional<T> m_Value;
    std::string m_Error;
};

}  // namespace Kestrel
