/*
 * Keeps a list of shared tween states and advances them once per frame. A started tween is
 * enlisted, stepped after each update while it plays, and swept out once it has finished or been
 * killed. Handles share the same states and can outlive both the list entry and the module, so the
 * enlisted flag and the owner token tell a restart whether to rewind in place, enlist again or do
 * nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/internal/tween/TweenState.h"

namespace engine {

Tweens::Tweens(Runtime& runtime) : m_Runtime(runtime), m_Token(std::make_shared<Tweens*>(this)) {}

Tweens::~Tweens() {
    // Handles may keep these states alive. With the flag left true, a later Restart would rewind a
    // tween that nothing steps; cleared, it goes on to check the expired owner token.
    for (const auto& state : m_Active) state->enlisted = false;
}

TweenHandle Tweens::Add(std::function<void(float)> apply, float duration) {
    auto state = std::make_shared<TweenState>();
    state->apply = std::move(apply);
    state->duration = duration;
    state->owner = m_Token;
    Enlist(state);
    return TweenHandle(std::move(state));
}

void Tweens::Enlist(std::shared_ptr<TweenState> state) {
    state->enlisted = true;
    m_Active.push_back(std::move(state));
}

int Tweens::ActiveCount() const {
    // Counted by phase, since finished and killed tweens stay in the list until the next sweep.
    return static_cast<int>(std::count_if(m_Active.begin(), m_Active.end(),
                                          [](const auto& state) { return state->IsPlaying(); }));
}

void Tweens::KillAll() {
    for (const auto& state : m_Active) state->Kill();
}

void Tweens::OnAfterUpdate() {
    const Clock& clock = m_Runtime.GetClock();
    // A snapshot: setters and callbacks may start, kill or restart tweens.
    // Tweens started meanwhile take their first step next frame.
    const std::vector<std::shared_ptr<TweenState>> stepping = m_Active;
    for (const auto& state : stepping) {
        // An earlier setter or callback in this same pass may have ended this tween.
        if (state->phase != TweenState::Phase::Playing) continue;
        if (state->IsTargetGone()) {
            state->Kill();
            continue;
        }
        state->Step(state->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    // Swept only after stepping, by the phase as it is now: a tween restarted from its own
    // completion callback is playing again and keeps its single entry.
    std::erase_if(m_Active, [](const std::shared_ptr<TweenState>& state) {
        if (state->phase == TweenState::Phase::Playing) return false;
        state->enlisted = false;
        return true;
    });
}

// Drops the setters and callbacks, which may hold on to objects that are gone by now.
void Tweens::OnShutdown() {
    for (const auto& state : m_Active) {
        // Killed as well as delisted, because Restart refuses a killed tween even while the owner
        // token can still be locked.
        state->Kill();
        state->enlisted = false;
    }
    m_Active.clear();
}

namespace {

template <typename T>
TweenHandle StartOnCurrent(T from, T to, float duration, std::function<void(T)> setter) {
    // The empty handle returned here ignores chained calls, so callers need no check of their own.
    if (!Runtime::HasCurrent()) {
        Log::Error("Tween started with no runtime");
        return {};
    }
    return Runtime::Current().Module<Tweens>().Start<T>(from, to, duration, std::move(setter));
}

}  // namespace

TweenHandle TweenFloat(float from, float to, float duration, std::function<void(float)> setter) {
    return StartOnCurrent(from, to, duration, std::move(setter));
}

TweenHandle TweenColor(Color from, Color to, float duration, std::function<void(Color)> setter) {
    return StartOnCurrent(from, to, duration, std::move(setter));
}

TweenHandle TweenVector2(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    return StartOnCurrent(from, to, duration, std::move(setter));
}

TweenHandle TweenVector3(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    return StartOnCurrent(from, to, duration, std::move(setter));
}

TweenHandle TweenImageFill(std::function<void(float)> setFill, float from, float to, float duration) {
    return TweenFloat(from, to, duration, std::move(setFill));
}

TweenHandle TweenGroupAlpha(std::function<void(float)> setAlpha, float from, float to, float duration) {
    return TweenFloat(from, to, duration, std::move(setAlpha));
}

}  // namespace engine
