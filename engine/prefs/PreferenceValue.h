// One stored preference: an integer, a float or a text, never a mix.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// By key; std::less<> lets lookups take a string_view without a copy.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
