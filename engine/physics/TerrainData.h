// A terrain's heightfield and paint: a grid of height samples spaced
// `cellSize` apart on X and Z, starting at the terrain object's origin, and
// per cell (between four samples) a weight for each painted layer (grass,
// mud, ...), so a point on the ground can name its dominant layer.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct TerrainData {
    int samplesX = 0;
    int samplesZ = 0;
    Vector2 cellSize = {1.0f, 1.0f};  // x: along X, y: along Z
    // samplesX * samplesZ heights, row by row along Z: index z * samplesX + x.
    std::vector<float> heights;
    int layerCount = 0;
    // (samplesX - 1) * (samplesZ - 1) * layerCount weights: cell (x, z) at
    // ((z * (samplesX - 1)) + x) * layerCount.
    std::vector<float> cellWeights;

    int CellsX() const { return samplesX - 1; }
    int CellsZ() const { return samplesZ - 1; }
    float Height(int x, int z) const { return heights[static_cast<size_t>(z) * samplesX + x]; }
    float MinHeight() const;
    float MaxHeight() const;
    float LayerWeight(int cellX, int cellZ, int layer) const;
    // Layer with the largest weight in the cell (the lowest index wins a tie),
    // -1 when there are no layers.
    int DominantLayer(int cellX, int cellZ) const;
    // Empty when the data is usable, else why not.
    const char* Problem() const;
};

}  // namespace engine
