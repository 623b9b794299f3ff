/*
 * Late in each frame, points this object at the main camera; `player` only decides whether the
 * turn happens.
 */
#include "level/LookAtPlayer.h"

#include "engine/render/Camera.h"

namespace Kestrel {

void LookAtPlayer::LateUpdate() {
    const engine::GameObject* target = player.Get();
    if (target == nullptr || !target->ActiveInHierarchy()) return;
    if (const engine::Camera* camera = engine::Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
}

}  // namespace Kestrel
