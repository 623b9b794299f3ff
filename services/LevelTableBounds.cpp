/*
 * Tests and limits the counts of level rows. Bound edits the table in place and touches only
 * values above the caps, so counts of 0 or less pass through it for IsPlayableRow to judge.
 */
#include "services/LevelTableBounds.h"

#include <algorithm>

namespace Kestrel::LevelTableBounds {

bool IsPlayableRow(const LevelSettings& row) { return row.no_of_waves > 0 && row.enemies_each_wave > 0; }

std::int64_t ZombieTotal(const LevelSettings& row) {
    if (!IsPlayableRow(row)) return 0;
    return static_cast<std::int64_t>(row.no_of_waves) * static_cast<std::int64_t>(row.enemies_each_wave);
}

// Surplus rows go first and count once each, whatever they hold: 1002 rows, with one kept row of
// 60 waves and 120 enemies, return 2 + 2 = 4.
int Bound(LevelList& table) {
    int changed = 0;
    if (table.levels.size() > MaximumRows) {
        changed += static_cast<int>(table.levels.size() - MaximumRows);
        table.levels.resize(MaximumRows);
    }
    for (LevelSettings& row : table.levels) {
        if (row.no_of_waves > MaximumWaves) {
            row.no_of_waves = MaximumWaves;
            ++changed;
        }
        if (row.enemies_each_wave > MaximumZombiesPerWave) {
            row.enemies_each_wave = MaximumZombiesPerWave;
            ++changed;
        }
    }
    return changed;
}

}  // namespace Kestrel::LevelTableBounds
