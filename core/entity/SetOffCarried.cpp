/*
 * Releases a carried object into the world and triggers it.
 */
#include "core/entity/SetOffCarried.h"

#include "core/entity/IDetonation.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace Kestrel {

void SetOffCarried(engine::GameObject* carried, bool layFlat, LivingEntity* source) {
    if (carried == nullptr) return;
    carried->GetTransform().SetParent(nullptr, true);
    if (layFlat) carried->GetTransform().SetRotation(engine::Quaternion::Identity());
    // Switched on before the loop, so the detonations are called on an object that is already
    // active.
    carried->SetActive(true);
    for (IDetonation* detonation : carried->GetComponents<IDetonation>()) detonation->Detonate(source);
}

}  // namespace Kestrel
