/*
 * Checks how a painted terrain answers which ground layers lie under a world point, and which
 * layer dominates. A small hand-built field feeds table-driven cases through the mix lookup, while
 * the dominant index is tested on bare weight lists, so a failure points to one step or the other.
 */
#include "core/surfaces/TerrainSurfaceData.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kestrel {
namespace {

// 3 x 3 samples 2 m apart: 2 x 2 cells of grass (layer 0) and dirt (layer 1).
engine::TerrainData PaintedField() {
    engine::TerrainData data;
    data.samplesX = 3;
    data.samplesZ = 3;
    data.cellSize = {2.0f, 2.0f};
    data.heights = std::vector<float>(9, 0.0f);
    // Weights lie flat, layer by layer within a cell and X before Z, so cell (0,1) starts at (1 *
    // 2 + 0) * 2 = 4 and reads 0.1 and 0.9.
    data.layerCount = 2;
    // Cells (0,0), (1,0), (0,1), (1,1).
    data.cellWeights = {0.6f, 0.4f, 0.5f, 0.5f, 0.1f, 0.9f, 0.3f, 0.7f};
    return data;
}

TEST(TerrainSurfaceDataTest, TheMixIsTheCellUnderThePointAndEdgesReadTheNearestCell) {
    const engine::TerrainData data = PaintedField();
    // A corner away from the origin makes a lookup that forgets to subtract it land in the wrong
    // cell.
    const engine::Vector3 corner{10.0f, 0.0f, -4.0f};
    struct Row {
        const char* why;
        float x, z;  // local to the corner
        std::vector<float> weights;
    };
    const std::vector<Row> rows = {
        {"inside the first cell", 1.0f, 1.0f, {0.6f, 0.4f}},
        {"second cell along X", 3.0f, 1.0f, {0.5f, 0.5f}},
        {"second cell along Z", 1.0f, 3.0f, {0.1f, 0.9f}},
        {"exactly on the far edge maps one past the last cell", 4.0f, 4.0f, {0.3f, 0.7f}},
        {"well past the far edge", 40.0f, 1.0f, {0.5f, 0.5f}},
        {"before the start", -3.0f, -3.0f, {0.6f, 0.4f}},
    };
    for (const Row& row : rows) {
        const auto mix = TerrainSurfaceData::GetTerrainMix({corner.x + row.x, 7.0f, corner.z + row.z}, data, corner);
        EXPECT_EQ(mix, row.weights) << row.why;
    }
}

TEST(TerrainSurfaceDataTest, UnusableDataGivesNoMix) {
    engine::TerrainData broken = PaintedField();
    // Two by two cells of two layers need 8 weights. With 7 the whole lookup gives nothing, even
    // for cell (0,0), whose own weights are still there.
    broken.cellWeights.pop_back();
    EXPECT_TRUE(TerrainSurfaceData::GetTerrainMix({1.0f, 0.0f, 1.0f}, broken, {}).empty());
    EXPECT_TRUE(TerrainSurfaceData::GetTerrainMix({1.0f, 0.0f, 1.0f}, engine::TerrainData{}, {}).empty());
}

TEST(TerrainSurfaceDataTest, TheDominantIndexIsTheFirstLargestWeight) {
    struct Row {
        const char* why;
        std::vector<float> weights;
        int index;
    };
    const std::vector<Row> rows = {
        {"60 % grass over 40 % dirt", {0.6f, 0.4f}, 0},
        {"a later layer can win", {0.2f, 0.1f, 0.7f}, 2},
        {"of equal weights the lower index wins", {0.2f, 0.4f, 0.4f}, 1},
        {"all zero", {0.0f, 0.0f}, 0},
        {"no layers", {}, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(TerrainSurfaceData::GetDominantIndex(row.weights), row.index) << row.why;
}

}  // namespace
}  // namespace Kestrel
