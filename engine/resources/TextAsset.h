// A named block of text shipped with the game (a table, a JSON document, a script).
#pragma once

#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
