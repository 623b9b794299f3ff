// Bounds on a level table that came from outside the game (the remote
// configuration): a row's counts above the caps are clamped, the number of
// rows is capped, and the zombie total of a row is computed in 64 bits so a
// large table cannot overflow it. Rows with a count of 0 or less stay in the
// table (row index = level number - 1) and are the rows the level controller
// ignores (IsPlayableRow).
#pragma once

#include <cstddef>
#include <cstdint>

#include "progress/LevelList.h"
#include "progress/LevelSettings.h"

namespace Kestrel::LevelTableBounds {

inline constexpr std::int32_t MaximumWaves = 50;
inline constexpr std::int32_t MaximumZombiesPerWave = 100;
inline constexpr std::size_t MaximumRows = 1000;

// Both counts above 0.
bool IsPlayableRow(const LevelSettings& row);
// Waves times zombies per wave; 0 for a row that is not playable.
std::int64_t ZombieTotal(const LevelSettings& row);
// Clamps every row and drops rows past MaximumRows; returns how many values it changed.
int Bound(LevelList& table);

}  // namespace Kestrel::LevelTableBounds
