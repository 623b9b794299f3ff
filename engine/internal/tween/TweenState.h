// One running tween, shared between the Tweens module (while it plays) and
// every TweenHandle to it (private to engine/tween).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Tweens;

struct TweenState {
    enum class Phase { Playing, Finished, Killed };

    // Sets the value for an eased progress (0 at the start, 1 at the end).
    std::function<void(float)> apply;
    std::function<float(float)> ease;  // empty: linear
    std::function<void()> onComplete;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // includes the delay
    bool unscaled = false;
    std::shared_ptr<Anchor> target;  // empty: bound to nothing
    Phase phase = Phase::Playing;
    // In the module's list; a finished tween leaves it and a restart puts it back.
    bool enlisted = false;
    // Tells a handle whether the module is still there to take a restarted tween.
    std::weak_ptr<Tweens*> owner;

    bool IsTargetGone() const { return target && !target->alive; }
    bool IsPlaying() const { return phase == Phase::Playing && !IsTargetGone(); }

    // Moves on by `deltaTime`, finishing when the end is reached.
    void Step(float deltaTime);
    // Jumps to the end value and calls the completion callback, once.
    void Finish();
    // Back to the start value, playing again (with the delay).
    void Rewind();
    void Kill() { phase = Phase::Killed; }

private:
    void ApplyProgress(float progress) const;
};

}  // namespace engine
