/*
 * Add chains the other two functions: it reads the text with 0 as fallback, sums within range and
 * writes the result back, so an unreadable balance is replaced by the amount alone.
 */
#include "menu/MenuBalance.h"

#include <limits>

#include "engine/log/Log.h"
#include "progress/DataManager.h"

namespace Kestrel::MenuBalance {

std::int32_t Read(const std::string& text, std::int32_t fallback, std::string_view what) {
    if (const auto value = DataManager::ParseNumber(text)) return *value;
    engine::Log::Warning("The saved {} '{}' is not a number; reading it as {}", what, text, fallback);
    return fallback;
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widened before adding, so the sum itself cannot overflow: 2147483647 + 1 is held as
    // 2147483648 and returned as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void Add(std::string& text, std::int32_t amount, std::string_view what) {
    text = DataManager::FormatNumber(SaturatingAdd(Read(text, 0, what), amount));
}

}  // namespace Kestrel::MenuBalance
