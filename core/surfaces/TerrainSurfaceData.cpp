/*
 * Reads a terrain's position, data and painted layers once at construction and answers which layer
 * covers a point. GetTerrainMix turns the point into a paint cell and returns that cell's weight
 * per layer, GetDominantIndex picks the heaviest, and GetLayerTexture turns the index into a
 * texture, or null when it is out of range.
 */
#include "core/surfaces/TerrainSurfaceData.h"

#include <algorithm>
#include <cmath>

#include "core/surfaces/TerrainPaint.h"
#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"

namespace Kestrel {

namespace {
// The paint cell index along one axis; the far edge and beyond (and a
// point before the start) read the nearest edge cell.
int CellIndex(float offset, float length, int cells) {
    // With length 100 and 8 cells, offset 30 scales to 2.4 and reads cell 2; offset 100 scales to
    // 8 and is clamped to 7; offset -5 floors to -1 and is clamped to 0.
    const float scaled = offset / length * static_cast<float>(cells);
    // A zero length gives infinity or NaN, and converting NaN to int is undefined.
    if (!std::isfinite(scaled)) return 0;
    return static_cast<int>(std::clamp(std::floor(scaled), 0.0f, static_cast<float>(cells - 1)));
}

bool IsUsable(const engine::TerrainData& data) {
    const char* problem = data.Problem();
    return (problem == nullptr || *problem == '\0') && data.layerCount > 0;
}
}  // namespace

TerrainSurfaceData::TerrainSurfaceData(engine::TerrainCollider& collider, const TerrainPaint& paint)
    : Position(collider.GetTransform().Position()),
      TerrainData(collider.Data()),
      m_Terrain(&collider),
      m_Layers(paint.Layers()) {}

std::shared_ptr<const engine::Texture> TerrainSurfaceData::GetLayerTexture(int index) const {
    if (index < 0 || index >= LayerCount()) return nullptr;
    return m_Layers[static_cast<std::size_t>(index)];
}

std::vector<float> TerrainSurfaceData::GetTerrainMix(engine::Vector3 point, const engine::TerrainData& data,
                                                     engine::Vector3 terrainPosition) {
    if (!IsUsable(data)) return {};
    const int cellsX = data.CellsX();
    const int cellsZ = data.CellsZ();
    const int x = CellIndex(point.x - terrainPosition.x, data.cellSize.x * static_cast<float>(cellsX), cellsX);
    // The cell size is two-dimensional: its y is the extent along the world's z axis.
    const int z = CellIndex(point.z - terrainPosition.z, data.cellSize.y * static_cast<float>(cellsZ), cellsZ);
    std::vector<float> weights(static_cast<std::size_t>(data.layerCount));
    for (int layer = 0; layer < data.layerCount; ++layer) {
        weights[static_cast<std::size_t>(layer)] = data.LayerWeight(x, z, layer);
    }
    return weights;
}

int TerrainSurfaceData::GetDominantIndex(const std::vector<float>& weights) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(weights.size()); ++i) {
        // The strict comparison keeps the lower index on a tie: {0.4, 0.4, 0.2} gives 0. An empty
        // list also gives 0.
        if (weights[static_cast<std::size_t>(i)] > weights[static_cast<std::size_t>(best)]) best = i;
    }
    return best;
}

}  // namespace Kestrel
