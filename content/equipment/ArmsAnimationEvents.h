// Answers the arms clips' events on the animator's object: the end of the
// unequip clip hides the held item, so nothing shows between two items
// (the handler shows it again as it wields the next one).
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"

namespace Kestrel::Content {

class ArmsAnimationEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    ArmsAnimationEvents() = default;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace Kestrel::Content
