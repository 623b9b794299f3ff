// A heightfield collider for a terrain. The terrain's origin is the corner of
// sample (0, 0); the grid runs along +X and +Z.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

class TerrainCollider final : public Collider {
public:
    ~TerrainCollider() override { LeaveWorldQuietly(); }

    const std::shared_ptr<const TerrainData>& Data() const { return m_Data; }
    void SetTerrainData(std::shared_ptr<const TerrainData> data);
    // Dominant painted layer of the cell under a world point (points past
    // the edge read the nearest edge cell); -1 without data or layers.
    int DominantLayerAt(Vector3 worldPoint) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 LocalShapeOffset() const override;
    bool CanJoinBody() const override { return false; }

private:
    std::shared_ptr<const TerrainData> m_Data;
};

}  // namespace engine
