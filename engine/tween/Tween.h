// Tweens: a value moved from a start to an end over a duration, handed to a
// setter every frame (a fill amount, an opacity, a colour, a position).
//
// The Tweens module steps every tween after Update (OnAfterUpdate), on the
// game clock (standing still at time scale 0) or, if asked, the unscaled
// clock. Progress is eased by the tween's curve (linear by default) and not
// clamped, so a curve that overshoots overshoots the value. A tween whose
// duration is 0 or less completes on its first step with the end value.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Runtime;

// Exact at both ends (t = 0 gives a, t = 1 gives b), which a + (b - a) * t is not.
inline float TweenLerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
inline Color TweenLerp(Color a, Color b, float t) { return a * (1.0f - t) + b * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a * (1.0f - t) + b * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return a * (1.0f - t) + b * t; }

template <typename T>
concept Tweenable = requires(T value) {
    { TweenLerp(value, value, 0.0f) } -> std::same_as<T>;
};

class Tweens final : public RuntimeModule {
public:
    explicit Tweens(Runtime& runtime);
    ~Tweens() override;

    // A tween from `from` to `to`; an empty setter makes a plain timer (for its completion).
    template <Tweenable T>
    TweenHandle Start(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter) {
        std::function<void(float)> apply;
        if (setter) {
            apply = [from, to, setter = std::move(setter)](float progress) { setter(TweenLerp(from, to, progress)); };
        }
        return Add(std::move(apply), duration);
    }

    // Tweens still playing.
    int ActiveCount() const;
    // Kills every tween (no completion callbacks).
    void KillAll();

    void OnAfterUpdate() override;
    void OnShutdown() override;

private:
    friend class TweenHandle;

    TweenHandle Add(std::function<void(float)> apply, float duration);
    void Enlist(std::shared_ptr<TweenState> state);

    Runtime& m_Runtime;
    std::vector<std::shared_ptr<TweenState>> m_Active;
    // Handles hold a weak copy, so restarting a finished tween after the module is gone is a no-op.
    std::shared_ptr<Tweens*> m_Token;
};

// The same on the current runtime's module; with no runtime, an empty handle (logged).
TweenHandle TweenFloat(float from, float to, float duration, std::function<void(float)> setter);
TweenHandle TweenColor(Color from, Color to, float duration, std::function<void(Color)> setter);
TweenHandle TweenVector2(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
TweenHandle TweenVector3(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);

// The interface's two common cases: an image's fill amount and a group's opacity.
TweenHandle TweenImageFill(std::function<void(float)> setFill, float from, float to, float duration);
TweenHandle TweenGroupAlpha(std::function<void(float)> setAlpha, float from, float to, float duration);

}  // namespace engine
