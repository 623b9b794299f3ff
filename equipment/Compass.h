// A held compass: every frame, after the pose of the arms has been applied,
// its rose is turned about its own axis so that it keeps pointing north
// while the player turns.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "equipment/EquipmentItem.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class Compass : public EquipmentItem {
public:
    static constexpr const char* MissingRoseWarning = "' found no rose named '";

    Compass() = default;

    std::string& RoseBoneName() { return m_CompassRoseBoneName; }
    engine::Vector3& RoseRotationAxis() { return m_CompassRoseRotationAxis; }
    engine::Transform* Rose() const { return m_CompassRose.Get(); }
    // The Euler offset given to the rose in the last frame.
    engine::Vector3 RoseRotation() const { return m_RoseRotation; }
    engine::Vector3 NorthDirection() const { return m_NorthDirection; }

    // Degrees about world up from `forward` to `north`; positive when their
    // cross product points up, 0 when either has no length.
    static float AngleToNorth(engine::Vector3 forward, engine::Vector3 north);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::string m_CompassRoseBoneName;
    engine::Vector3 m_CompassRoseRotationAxis;
    engine::Handle<engine::Transform> m_CompassRose;
    engine::Vector3 m_RoseRotation;
    engine::Vector3 m_NorthDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Kestrel
