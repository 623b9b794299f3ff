// The axes the input system always has (InputSystem reads their built-in
// sources); a scripted input file may name these and no others, unless the
// code that plays it passes a longer list.
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 5> BuiltInAxisNames{"LookX", "LookY", "Horizontal", "Vertical",
                                                                  "Scroll"};

}  // namespace engine
