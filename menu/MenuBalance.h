// Reading and changing the document's number texts from the menu and the
// daily rewards. A text that does not parse reads as its fallback (with one
// warning) instead of stopping the menu, and sums saturate at the 32-bit
// limits rather than wrapping to a negative balance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrel::MenuBalance {

// `text` as a 32-bit integer, or `fallback` (logged, naming `what`) when it is not one.
std::int32_t Read(const std::string& text, std::int32_t fallback, std::string_view what);

// a + b, held within the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// Adds `amount` to the balance held in `text` and writes the sum back as text.
void Add(std::string& text, std::int32_t amount, std::string_view what);

}  // namespace Kestrel::MenuBalance
