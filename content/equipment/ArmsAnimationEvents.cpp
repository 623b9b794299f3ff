/*
 * Deactivates the held item when the unequip clip's closing event arrives, and reports other
 * events as unhandled.
 */
#include "content/equipment/ArmsAnimationEvents.h"

#include "content/equipment/ArmsAnimation.h"
#include "engine/core/GameObject.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel::Content {

bool ArmsAnimationEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function != HideItemEvent) return false;
    if (auto* handler = GetComponentInParent<EquipmentHandler>(true)) {
        if (engine::GameObject* item = handler->GetItemObject()) item->SetActive(false);
    }
    // The event counts as handled even if no handler or item was found.
    return true;
}

}  // namespace Kestrel::Content
