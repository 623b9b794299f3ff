// The built-in 5x7 pixel font: digits, upper-case letters and common
// punctuation, enough for scores, timers and debug text without a font file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine::PixelFont {

inline constexpr int Columns = 5;
inline constexpr int Rows = 7;

// Seven rows, top row first; bit 4 is the leftmost column. Lower-case letters
// answer their upper-case drawing; characters the font lacks answer nothing.
std::optional<std::array<std::uint8_t, Rows>> Bitmap(char character);

}  // namespace engine::PixelFont
