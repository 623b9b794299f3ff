// A handle to a tween: configure it (easing, delay, clock, target, completion)
// right after starting it, and later kill, restart, complete or query it.
// Copies name the same tween; an empty handle ignores every call.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Object;
struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    // Maps linear progress 0..1 to eased progress; values outside 0..1 overshoot.
    TweenHandle& SetEase(std::function<float(float)> ease);
    // Seconds (on the tween's clock) before it starts moving; negatives count as 0.
    TweenHandle& SetDelay(float seconds);
    // On the unscaled clock the tween keeps moving while the game is paused.
    TweenHandle& SetUnscaled(bool unscaled);
    // Once `target` is destroyed the tween is killed silently.
    TweenHandle& SetTarget(const Object& target);
    // Called once when the tween reaches its end (not when it is killed).
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops where it is; no completion callback. A killed tween stays dead.
    void Kill();
    // Back to the start value and playing again, also after it completed.
    void Restart();
    // Jumps to the end value and calls the completion callback.
    void Complete();
    bool IsPlaying() const;

private:
    std::shared_ptr<TweenState> m_State;
};

}  // namespace engine
