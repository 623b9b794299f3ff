// What the gun store shows and charges for one gun model of the menu: its
// name, its fire mode, its coin price and the renderer that wears its skin.
// Plain data set by the scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel {

class GunSpecifications final : public engine::Component {
public:
    std::string Name;
    std::string firingMode;
    // The price in coins.
    std::int32_t unlockRate = 0;
    engine::Handle<engine::MeshRenderer> GunMesh;

    const std::string& GetName() const { return Name; }
    const std::string& FiringMode() const { return firingMode; }
    std::int32_t UnlockRate() const { return unlockRate; }
    engine::MeshRenderer* GetGunMesh() const { return GunMesh.Get(); }
};

}  // namespace Kestrel
