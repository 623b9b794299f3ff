// Lets an item model replace clips of the one arms controller every item
// shares: when the handler spawns the model it hands over the arms
// animator, which then runs a fresh override controller of the shared graph
// with this item's clips in place of the shared ones.
#pragma once

#include "core/animation/AnimationOverrideClips.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Kestrel {

class EquipmentAnimation : public engine::Component {
public:
    EquipmentAnimation() = default;
    explicit EquipmentAnimation(AnimationOverrideClips clips) : m_Clips(std::move(clips)) {}

    const AnimationOverrideClips& Clips() const { return m_Clips; }

    // Nothing without an animator or a base controller. The previous item's
    // override controller is simply replaced.
    void ApplyOverrides(engine::Animator* animator) const;

private:
    AnimationOverrideClips m_Clips;
};

}  // namespace Kestrel
