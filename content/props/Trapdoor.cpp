#include "content/props/Trapdoor.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Kestrel::Content {

void Trapdoor::Open() {
    if (m_Open) return;
    m_Open = true;
    // Disabled colliders leave the world at once, so the next move finds nothing underfoot.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(false);
    engine::Log::Info("Trapdoor '{}' opened", GetGameObject().Name());
}

}  // namespace Kestrel::Content
