// A settings record of clip replacements for an animator controller: the
// equipment animation swaps each Original clip for its Override.
#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace Kestrel {

class AnimationOverrideClips {
public:
    struct AnimationClipPair {
        engine::AnimationClipRef Original;
        engine::AnimationClipRef Override;
    };

    AnimationOverrideClips() = default;
    AnimationOverrideClips(engine::AnimatorControllerRef controller, std::vector<AnimationClipPair> clips)
        : m_Controller(std::move(controller)), m_Clips(std::move(clips)) {}

    const engine::AnimatorControllerRef& Controller() const { return m_Controller; }
    const std::vector<AnimationClipPair>& Clips() const { return m_Clips; }

private:
    engine::AnimatorControllerRef m_Controller;
    std::vector<AnimationClipPair> m_Clips;
};

}  // namespace Kestrel
