// Clip overrides: a base controller's graph with some clips replaced (a
// crawling zombie plays its own walk and attack through the shared zombie
// graph). Build() makes the result as a new controller to install on an
// Animator; later changes to the overrides need another Build().
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(AnimatorControllerRef base);

    const AnimatorControllerRef& Base() const { return m_Base; }
    // Replaces `original` (a clip the base plays) wherever a state plays it;
    // a null replacement removes the override. Clips the base does not play
    // are logged and ignored.
    void Set(const AnimationClipRef& original, AnimationClipRef replacement);
    // The same, naming the original clip.
    void Set(std::string_view originalName, AnimationClipRef replacement);
    // The replacement for `original`, or `original` itself.
    AnimationClipRef Get(const AnimationClipRef& original) const;

    AnimatorControllerRef Build() const;

private:
    AnimatorControllerRef m_Base;
    std::vector<std::pair<AnimationClipRef, AnimationClipRef>> m_Overrides;
};

}  // namespace engine
