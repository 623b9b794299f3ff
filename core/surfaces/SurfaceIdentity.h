// Names the surface of an object outright, whatever its textures: hits on
// its colliders use the loaded surface of the same name.
#pragma once

#include <memory>

#include "core/surfaces/SurfaceInfo.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Kestrel {

class SurfaceIdentity : public engine::Behaviour {
public:
    SurfaceIdentity() = default;
    explicit SurfaceIdentity(SurfaceInfoRef surface) : m_Surface(std::move(surface)) {}

    const SurfaceInfoRef& Surface() const { return m_Surface; }
    void SetSurface(SurfaceInfoRef surface) { m_Surface = std::move(surface); }
    // Kept for content that reads it; the surface lookup does not use it.
    const std::shared_ptr<const engine::Texture>& SurfaceTexture() const { return m_SurfaceTexture; }
    void SetSurfaceTexture(std::shared_ptr<const engine::Texture> texture) { m_SurfaceTexture = std::move(texture); }

private:
    SurfaceInfoRef m_Surface;
    std::shared_ptr<const engine::Texture> m_SurfaceTexture;
};

}  // namespace Kestrel
