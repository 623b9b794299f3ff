// What the surface manager keeps of one terrain: where it is, its data and
// its painted layers, and how to read the layer mix under a point.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/TerrainData.h"
#include "engine/render/Texture.h"

namespace engine {
class TerrainCollider;
}

namespace Kestrel {

class TerrainPaint;

class TerrainSurfaceData {
public:
    TerrainSurfaceData() = default;
    TerrainSurfaceData(engine::TerrainCollider& collider, const TerrainPaint& paint);

    engine::Vector3 Position;
    std::shared_ptr<const engine::TerrainData> TerrainData;

    // The diffuse texture of layer `index`, or null when there is no such layer.
    std::shared_ptr<const engine::Texture> GetLayerTexture(int index) const;
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    // False once the terrain's collider is gone.
    bool IsAlive() const { return static_cast<bool>(m_Terrain); }

    // The layer weights of the paint cell under `point` (one per layer of the
    // data); points on or past an edge read the nearest edge cell. Empty
    // without usable data.
    static std::vector<float> GetTerrainMix(engine::Vector3 point, const engine::TerrainData& data,
                                            engine::Vector3 terrainPosition);
    // The index of the largest weight (the first of equal ones); 0 when all
    // are 0 or there are none.
    static int GetDominantIndex(const std::vector<float>& weights);

private:
    engine::Handle<engine::TerrainCollider> m_Terrain;
    std::vector<std::shared_ptr<const engine::Texture>> m_Layers;
};

}  // namespace Kestrel
