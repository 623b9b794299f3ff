#include "engine/internal/tween/TweenState.h"

namespace engine {

void TweenState::ApplyProgress(float progress) const {
    if (apply) apply(ease ? ease(progress) : progress);
}

void TweenState::Step(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < delay) return;
    const float run = elapsed - delay;
    // Written so that a zero, negative or NaN duration finishes at once.
    if (!(duration > 0.0f) || run >= duration) {
        Finish();
        return;
    }
    ApplyProgress(run / duration);
}

void TweenState::Finish() {
    if (phase != Phase::Playing) return;
    // Marked first, so a setter or callback that completes this tween again does nothing.
    phase = Phase::Finished;
    ApplyProgress(1.0f);
    // A copy: the callback may restart this tween and give it a new one.
    if (std::function<void()> callback = onComplete) callback();
}

void TweenState::Rewind() {
    elapsed = 0.0f;
    phase = Phase::Playing;
    ApplyProgress(0.0f);
}

}  // namespace engine
