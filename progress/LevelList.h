// The level table delivered by the remote configuration: row index = level
// number - 1. Parsed from JSON of the form
//   {"levels":[{"level_number":1,"no_of_waves":2,"enemies_each_wave":5}, ...]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/LevelSettings.h"
#include "progress/Outcome.h"

namespace Kestrel {

struct LevelList {
    std::vector<LevelSettings> levels;

    // The row of a level number (1-based), or nullptr outside the table.
    const LevelSettings* Row(int levelNumber) const;

    // A missing member of a row reads as 0; anything else of the wrong shape fails.
    static Outcome<LevelList> Parse(std::string_view json);
    std::string ToJson() const;

    bool operator==(const LevelList&) const = default;
};

}  // namespace Kestrel
