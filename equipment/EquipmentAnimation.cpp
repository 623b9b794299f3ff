/*
 * Builds an override controller from the item's clip pairs and gives it to the animator.
 */
#include "equipment/EquipmentAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace Kestrel {

void EquipmentAnimation::ApplyOverrides(engine::Animator* animator) const {
    if (animator == nullptr || !m_Clips.Controller()) return;
    engine::AnimatorOverrideController overrides(m_Clips.Controller());
    for (const AnimationOverrideClips::AnimationClipPair& pair : m_Clips.Clips()) {
        // Pairs without an original clip have nothing to replace and are skipped.
        if (pair.Original) overrides.Set(pair.Original, pair.Override);
    }
    animator->SetController(overrides.Build());
}

}  // namespace Kestrel
