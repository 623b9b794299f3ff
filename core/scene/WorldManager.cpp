/*
 * Turns the configured angle into a direction by rotating world forward about world up.
 */
#include "core/scene/WorldManager.h"

#include "engine/math/Quaternion.h"

namespace Kestrel {

engine::Vector3 WorldManager::NorthDirection() const {
    return engine::Quaternion::AngleAxis(m_Settings.NorthAngleDirection, engine::Vector3::Up()) *
           engine::Vector3::Forward();
}

}  // namespace Kestrel
