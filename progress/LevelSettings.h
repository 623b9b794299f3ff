// One row of the level table: how many waves a level has and how many
// zombies come in each. The JSON keys are the field names.
#pragma once

#include <cstdint>

namespace Kestrel {

struct LevelSettings {
    std::int32_t level_number = 0;  // carried along; the game goes by row index
    std::int32_t no_of_waves = 0;
    std::int32_t enemies_each_wave = 0;

    bool operator==(const LevelSettings&) const = default;
};

}  // namespace Kestrel
