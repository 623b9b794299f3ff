/*
 * Answers lookups on the height grid and layer weights, and checks that the array sizes fit the
 * grid. The lookups index without checking those sizes, so Problem() should be asked first.
 */
#include "engine/physics/TerrainData.h"

#include <algorithm>

namespace engine {

float TerrainData::MinHeight() const {
    return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end());
}

float TerrainData::MaxHeight() const {
    return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end());
}

float TerrainData::LayerWeight(int cellX, int cellZ, int layer) const {
    if (layer < 0 || layer >= layerCount || cellX < 0 || cellX >= CellsX() || cellZ < 0 || cellZ >= CellsZ()) {
        return 0.0f;
    }
    // With 3 cells along X and 2 layers, layer 1 of cell (1, 2) is at (2 * 3 + 1) * 2 + 1 = 15.
    return cellWeights[(static_cast<size_t>(cellZ) * CellsX() + cellX) * layerCount + layer];
}

int TerrainData::DominantLayer(int cellX, int cellZ) const {
    if (layerCount <= 0) return -1;
    int best = 0;
    for (int layer = 1; layer < layerCount; ++layer) {
        if (LayerWeight(cellX, cellZ, layer) > LayerWeight(cellX, cellZ, best)) best = layer;
    }
    return best;
}

const char* TerrainData::Problem() const {
    // Comes first because the later checks count cells as samples minus one, which needs at least
    // 2 samples each way.
    if (samplesX < 2 || samplesZ < 2) return "a terrain needs at least 2 x 2 height samples";
    if (heights.size() != static_cast<size_t>(samplesX) * samplesZ) return "the height count is not samplesX * samplesZ";
    if (cellSize.x <= 0.0f || cellSize.y <= 0.0f) return "the cell size must be positive";
    // With no layers the weights must be empty.
    if (layerCount < 0 || cellWeights.size() != static_cast<size_t>(CellsX()) * CellsZ() * layerCount) {
        return "the layer weights do not cover every cell";
    }
    return nullptr;
}

}  // namespace engine
