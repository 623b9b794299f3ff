/*
 * Builds a Bullet heightfield from shared terrain data and looks up the painted layer under a
 * world point. The shape and its offset come from the same data, so new data goes through
 * ShapeChanged().
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void TerrainCollider::SetTerrainData(std::shared_ptr<const TerrainData> data) {
    m_Data = std::move(data);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(Vector3 scale) {
    if (!m_Data) return nullptr;
    if (const char* problem = m_Data->Problem()) {
        ReportSetupProblem(problem);
        return nullptr;
    }
    // Bullet reads the heights in place; the shared data outlives the shape.
    const float* heights = m_Data->heights.data();
    // The 1 makes Y the up axis; false keeps Bullet's default diagonal across each cell.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(m_Data->samplesX, m_Data->samplesZ, heights,
                                                             m_Data->MinHeight(), m_Data->MaxHeight(), 1, false);
    // Bullet spaces samples one unit apart, so the cell size goes into the scaling; cellSize.y is
    // the Z spacing.
    shape->setLocalScaling(btVector3(m_Data->cellSize.x * scale.x, scale.y, m_Data->cellSize.y * scale.z));
    return shape;
}

Vector3 TerrainCollider::LocalShapeOffset() const {
    // Bullet centres a heightfield on its bounds; the terrain's origin is its corner.
    if (!m_Data) return Vector3::Zero();
    // With 5 x 3 samples, 2 x 2 cells and heights from 0 to 6, the offset is (4, 3, 2).
    return {m_Data->CellsX() * m_Data->cellSize.x * 0.5f, (m_Data->MinHeight() + m_Data->MaxHeight()) * 0.5f,
            m_Data->CellsZ() * m_Data->cellSize.y * 0.5f};
}

int TerrainCollider::DominantLayerAt(Vector3 worldPoint) const {
    // Problem() also rules out a zero cell size and a grid without cells, which the divisions and
    // clamps below rely on.
    if (!m_Data || m_Data->Problem() != nullptr) return -1;
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    const int cellX = std::clamp(static_cast<int>(std::floor(local.x / m_Data->cellSize.x)), 0, m_Data->CellsX() - 1);
    const int cellZ = std::clamp(static_cast<int>(std::floor(local.z / m_Data->cellSize.y)), 0, m_Data->CellsZ() - 1);
    return m_Data->DominantLayer(cellX, cellZ);
}

}  // namespace engine
