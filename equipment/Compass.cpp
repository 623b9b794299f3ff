#include "equipment/Compass.h"

#include "core/entity/Player.h"
#include "core/scene/WorldManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {

float Compass::AngleToNorth(engine::Vector3 forward, engine::Vector3 north) {
    if (forward.SqrMagnitude() <= 0.0f || north.SqrMagnitude() <= 0.0f) return 0.0f;
    return engine::Vector3::SignedAngle(forward, north, engine::Vector3::Up());
}

void Compass::Start() {
    if (EquipmentHandler* handler = Handler.Get()) {
        engine::Transform* armature = handler->GetEquipmentSettings().Armature.Get();
        engine::Transform* rose = armature != nullptr ? armature->FindDepthFirst(m_CompassRoseBoneName) : nullptr;
        m_CompassRose = engine::Handle<engine::Transform>(rose);
    }
    // Without its rose the compass is still held; it just cannot point.
    if (!m_CompassRose) {
        engine::Log::Warning("Compass on '{}{}{}'", GetGameObject().Name(), MissingRoseWarning, m_CompassRoseBoneName);
    }
    const WorldManager* world = WorldManager::Instance();
    m_NorthDirection = world != nullptr ? world->NorthDirection() : engine::Vector3::Forward();
}

void Compass::LateUpdate() {
    engine::Transform* rose = m_CompassRose.Get();
    const Kestrel::Player* player = Player();
    if (rose == nullptr || player == nullptr) return;
    const float angle = AngleToNorth(player->GetTransform().Forward(), m_NorthDirection);
    m_RoseRotation = m_CompassRoseRotationAxis * -angle;
    // The pose under the rose is rewritten every frame before this, so the
    // offset goes on top of it and never accumulates.
    rose->SetLocalEulerAngles(rose->LocalEulerAngles() + m_RoseRotation);
}

}  // namespace Kestrel
