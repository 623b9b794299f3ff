// What the menu's gun store shows and charges for one gun model: its name,
// fire mode and coin price, and the renderer that wears its skin. Plain data
// set by the scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace Kestrel {

class GunSpecifications final : public engine::Component {
public:
    GunSpecifications(std::string name, std::string firingMode, std::int32_t unlockRate,
                      engine::Handle<engine::MeshRenderer> mesh = {})
        : m_Name(std::move(name)), m_FiringMode(std::move(firingMode)), m_UnlockRate(unlockRate),
          m_GunMesh(std::move(mesh)) {}

    // Not Name(): that is the object's name on every component.
    const std::string& GunName() const { return m_Name; }
    const std::string& firingMode() const { return m_FiringMode; }
    // The price in coins.
    std::int32_t unlockRate() const { return m_UnlockRate; }
    engine::MeshRenderer* GunMesh() const { return m_GunMesh.Get(); }

private:
    std::string m_Name;
    std::string m_FiringMode;
    std::int32_t m_UnlockRate;
    engine::Handle<engine::MeshRenderer> m_GunMesh;
};

}  // namespace Kestrel
