// The painted layers of a terrain: one diffuse texture per layer, in the
// order of the layer weights of its TerrainData. It sits beside the
// terrain's TerrainCollider; the surface manager reads the two together.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Kestrel {

class TerrainPaint : public engine::Behaviour {
public:
    TerrainPaint() = default;
    explicit TerrainPaint(std::vector<std::shared_ptr<const engine::Texture>> layers) : m_Layers(std::move(layers)) {}

    const std::vector<std::shared_ptr<const engine::Texture>>& Layers() const { return m_Layers; }
    void SetLayers(std::vector<std::shared_ptr<const engine::Texture>> layers) { m_Layers = std::move(layers); }

private:
    std::vector<std::shared_ptr<const engine::Texture>> m_Layers;
};

}  // namespace Kestrel
