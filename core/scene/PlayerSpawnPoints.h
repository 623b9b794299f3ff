// Candidate spawn positions: the component's own object and every active
// object below it, collected at creation. A drawn point is dropped onto the
// ground below it when the ground is close enough.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class PlayerSpawnPoints : public engine::Behaviour {
public:
    struct Settings {
        float MaxVerticalRaycast = 2.0f;
        // No layers: the ground is never found and the raw point is used.
        int GroundLayerMask = 0;
    };

    PlayerSpawnPoints() = default;
    explicit PlayerSpawnPoints(Settings settings) : m_Settings(settings) {}

    // A uniformly drawn point, 0.1 above the ground found along this object's
    // down axis within MaxVerticalRaycast, else the point itself; zero before
    // the points were collected.
    engine::Vector3 GetRandomPoint() const;

    int PointCount() const { return static_cast<int>(m_Points.size()); }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;

private:
    Settings m_Settings;
    std::vector<engine::Handle<engine::Transform>> m_Points;
    bool m_Collected = false;
};

}  // namespace Kestrel
