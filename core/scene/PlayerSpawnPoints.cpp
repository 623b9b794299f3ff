#include "core/scene/PlayerSpawnPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Kestrel {

namespace {
// How far above the ground a snapped point is raised.
constexpr float kGroundClearance = 0.1f;
}  // namespace

void PlayerSpawnPoints::Awake() {
    for (engine::Transform* point : GetComponentsInChildren<engine::Transform>(false)) m_Points.emplace_back(point);
    m_Collected = true;
}

engine::Vector3 PlayerSpawnPoints::GetRandomPoint() const {
    if (!m_Collected || m_Points.empty()) return engine::Vector3::Zero();
    const auto& drawn = m_Points[static_cast<std::size_t>(engine::Random::Range(0, PointCount()))];
    // A point destroyed since it was collected stands in for by this object.
    const engine::Vector3 point = drawn ? drawn->Position() : GetTransform().Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(point, -GetTransform().Up(), hit, m_Settings.MaxVerticalRaycast,
                                 m_Settings.GroundLayerMask)) {
        return hit.point + engine::Vector3::Up() * kGroundClearance;
    }
    return point;
}

}  // namespace Kestrel
