// Reading a JSON value as a 32-bit integer: whole numbers in range only, so
// 2.5 or 2^40 in a stored file is refused rather than silently cut.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace Kestrel {

inline std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < lowest || number > highest) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace Kestrel
