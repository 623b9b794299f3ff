/*
 * Steps tweens in known amounts of time and checks the values they set, when they complete and
 * what their handles can still do afterwards. The fixture owns a Runtime and its Tweens module,
 * and a Probe supplies the setter and completion callbacks, so a test can compare the whole
 * sequence of calls. With quarter-second frames a one-second tween takes four steps, which is
 * where the expected fractions come from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Frames of a quarter second keep every clock sum exact in float.
constexpr float kQuarter = 0.25f;

// Records every value a tween sets and every completion.
struct Probe {
    std::vector<float> values;
    int completions = 0;

    // The returned function holds this probe by pointer, so values land in the object it was made
    // from.
    std::function<void(float)> Setter() {
        return [this](float value) { values.push_back(value); };
    }
    std::function<void()> Completion() {
        return [this] { ++completions; };
    }
    // NaN equals nothing, so a check on a tween that has set no value fails instead of passing by
    // luck.
    float Last() const { return values.empty() ? std::numeric_limits<float>::quiet_NaN() : values.back(); }
};

class TweenTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_Runtime.Frame(kQuarter);
    }

    Runtime m_Runtime;
    // Initialised from m_Runtime, so it must stay declared after it.
    Tweens& m_Tweens = m_Runtime.Module<Tweens>();
    Probe m_Probe;
};

struct EasingCase {
    const char* why;
    // An empty function stands for no easing given.
    std::function<float(float)> ease;
    // 10 + 10 * ease(0.5): the quad gives 0.25 and so 12.5, the overshooting curve 1.5 and so 25.
    float expectedAtHalf;  // from 10 to 20
};

TEST_F(TweenTest, TheValueAtHalfTimeFollowsTheEasing) {
    const EasingCase cases[] = {
        {"no easing given means linear", nullptr, 15.0f},
        {"a game curve (ease-in quad) is applied to the progress", [](float t) { return t * t; }, 12.5f},
        {"an overshooting curve is not clamped", [](float) { return 1.5f; }, 25.0f},
    };

    for (const EasingCase& c : cases) {
        SCOPED_TRACE(c.why);
        Probe probe;
        m_Tweens.Start(10.0f, 20.0f, 1.0f, probe.Setter()).SetEase(c.ease);
        Frames(2);
        EXPECT_FLOAT_EQ(probe.Last(), c.expectedAtHalf);
    }
}

TEST_F(TweenTest, EveryKindOfValueMovesHalfwayAtHalfTime) {
    Color colour;
    Vector2 flat;
    Vector3 point;
    // Starts outside 0..1, so a setter that is not called cannot look like a result.
    float fill = -1.0f;
    float alpha = -1.0f;
    TweenColor(Color::Black(), Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f, [&](Color c) { colour = c; });
    TweenVector2({0, 0}, {2, -4}, 1.0f, [&](Vector2 v) { flat = v; });
    TweenVector3({1, 1, 1}, {3, 5, -7}, 1.0f, [&](Vector3 v) { point = v; });
    TweenImageFill([&](float f) { fill = f; }, 0.0f, 1.0f, 1.0f);
    TweenGroupAlpha([&](float a) { alpha = a; }, 1.0f, 0.0f, 1.0f);

    Frames(2);

    // Each channel moves by itself: red 0 to 1 gives 0.5, green 0 to 0.5 gives 0.25, alpha 1 to 0
    // gives 0.5.
    EXPECT_EQ(colour, Color(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_EQ(flat, Vector2(1, -2));
    EXPECT_EQ(point, Vector3(2, 3, -3));
    EXPECT_EQ(fill, 0.5f);
    EXPECT_EQ(alpha, 0.5f);
}

TEST_F(TweenTest, CompletesOnceOnTheExactEndValueAndThenStops) {
    // 0.1 + (0.7 - 0.1) * 1 is not 0.7 in float; the end value must be exact anyway.
    TweenHandle tween = m_Tweens.Start(0.1f, 0.7f, 0.5f, m_Probe.Setter()).OnComplete(m_Probe.Completion());

    Frames(2);
    EXPECT_EQ(m_Probe.Last(), 0.7f);
    EXPECT_EQ(m_Probe.completions, 1);
    EXPECT_FALSE(tween.IsPlaying());

    const std::size_t calls = m_Probe.values.size();
    Frames(3);
    // Completing a finished tween must do nothing: no further value and no second callback.
    tween.Complete();
    EXPECT_EQ(m_Probe.values.size(), calls);
    EXPECT_EQ(m_Probe.completions, 1);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletingForGood) {
    TweenHandle tween = m_Tweens.Start(0.0f, 1.0f, 1.0f, m_Probe.Setter()).OnComplete(m_Probe.Completion());
    Frames(2);

    tween.Kill();
    // Restart must not revive a killed tween, unlike one that has completed.
    tween.Restart();
    Frames(4);

    // Two frames of a one-second tween; neither the kill nor the restart adds a value.
    EXPECT_EQ(m_Probe.values, std::vector<float>({0.25f, 0.5f}));
    EXPECT_EQ(m_Probe.completions, 0);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RestartGoesBackToTheStartValueAlsoAfterCompleting) {
    TweenHandle tween = m_Tweens.Start(10.0f, 20.0f, 1.0f, m_Probe.Setter()).OnComplete(m_Probe.Completion());
    Frames(2);

    tween.Restart();
    // Restart sets the start value at once, before another frame runs.
    EXPECT_EQ(m_Probe.Last(), 10.0f);
    Frames(2);
    EXPECT_EQ(m_Probe.Last(), 15.0f);

    // The restarted tween has half a second left, which these two frames use up.
    Frames(2);
    ASSERT_EQ(m_Probe.completions, 1);
    tween.Restart();
    // The handle of a completed tween stays usable, and its completion callback is kept for the
    // second run.
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    EXPECT_EQ(m_Probe.Last(), 12.5f);
    Frames(3);
    EXPECT_EQ(m_Probe.completions, 2);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsBackOnce) {
    TweenHandle tween = m_Tweens.Start(0.0f, 8.0f, 1.0f, m_Probe.Setter()).OnComplete(m_Probe.Completion());
    Frames(1);

    tween.Complete();
    tween.Complete();
    Frames(2);

    // One frame gives 8 * 0.25 = 2, then the jump to the end gives 8. The second Complete and the
    // later frames add nothing.
    EXPECT_EQ(m_Probe.values, std::vector<float>({2.0f, 8.0f}));
    EXPECT_EQ(m_Probe.completions, 1);
}

TEST_F(TweenTest, AtTimeScaleZeroGameClockTweensWaitAndUnscaledOnesGoOn) {
    Probe unscaled;
    m_Tweens.Start(0.0f, 1.0f, 1.0f, m_Probe.Setter()).OnComplete(m_Probe.Completion());
    m_Tweens.Start(0.0f, 1.0f, 1.0f, unscaled.Setter()).SetUnscaled(true).OnComplete(unscaled.Completion());
    Time::SetTimeScale(0.0f);

    Frames(4);

    // Passes only if the waiting tween was stepped and given its start value; with no call at all
    // Last would be NaN.
    EXPECT_EQ(m_Probe.Last(), 0.0f);
    EXPECT_EQ(m_Probe.completions, 0);
    EXPECT_EQ(unscaled.Last(), 1.0f);
    EXPECT_EQ(unscaled.completions, 1);

    Time::SetTimeScale(2.0f);
    Frames(1);
    // One frame at double speed is 0.25 * 2 = 0.5 s on the game clock.
    EXPECT_EQ(m_Probe.Last(), 0.5f);
}

struct InstantCase {
    const char* why;
    // NaN makes every ordered comparison false, so a test like elapsed >= duration would never end
    // the tween.
    float duration;
};

TEST_F(TweenTest, ANonPositiveDurationCompletesOnTheFirstStepWithTheEndValue) {
    const InstantCase cases[] = {
        {"zero", 0.0f},
        {"negative", -1.0f},
        {"NaN must not leave the tween stuck", std::numeric_limits<float>::quiet_NaN()},
    };

    for (const InstantCase& c : cases) {
        SCOPED_TRACE(c.why);
        Probe probe;
        TweenHandle tween = m_Tweens.Start(3.0f, 9.0f, c.duration, probe.Setter()).OnComplete(probe.Completion());
        m_Runtime.Frame(0.01f);
        // The end value is the only one set; the start value is not shown first.
        EXPECT_EQ(probe.values, std::vector<float>({9.0f}));
        EXPECT_EQ(probe.completions, 1);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, ADelayHoldsTheTweenBackOnItsOwnClock) {
    TweenHandle tween = m_Tweens.Start(0.0f, 1.0f, 1.0f, m_Probe.Setter()).SetDelay(0.5f);

    Frames(1);
    EXPECT_TRUE(m_Probe.values.empty());
    // A tween still in its delay counts as playing although it has set nothing.
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    EXPECT_EQ(m_Probe.values, std::vector<float>({0.0f}));  // starts on the boundary, at the start value
    Frames(1);
    // Time past the delay is what counts: 0.75 - 0.5 = 0.25.
    EXPECT_EQ(m_Probe.Last(), 0.25f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently) {
    GameObject& panel = GameObject::Create("Panel");
    TweenHandle tween =
        m_Tweens.Start(0.0f, 1.0f, 1.0f, m_Probe.Setter()).SetTarget(panel).OnComplete(m_Probe.Completion());
    Frames(1);

    Destroy(panel);
    Frames(1);  // the object lives until the end of this frame
    // Counted after the frame of the destruction, since a value set during that frame is allowed.
    const std::size_t calls = m_Probe.values.size();
    Frames(4);
    // Not even an explicit Complete may reach the callbacks once the target is gone.
    tween.Complete();

    EXPECT_EQ(m_Probe.values.size(), calls);
    EXPECT_EQ(m_Probe.completions, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(m_Tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ACompletionCallbackCanStartTheNextTween) {
    Probe second;
    m_Tweens.Start(0.0f, 1.0f, 0.5f, m_Probe.Setter()).OnComplete([&] {
        // Starts a tween while the module is still stepping the one that completed, so stepping
        // must cope with its set of tweens growing underneath it.
        m_Tweens.Start(1.0f, 0.0f, 0.5f, second.Setter()).OnComplete(second.Completion());
    });

    Frames(2);
    EXPECT_TRUE(second.values.empty());  // it takes its first step on the next frame
    Frames(2);

    // From 1 to 0 in half a second: one frame reaches 0.5, the second ends on 0.
    EXPECT_EQ(second.values, std::vector<float>({0.5f, 0.0f}));
    EXPECT_EQ(second.completions, 1);
}

}  // namespace
}  // namespace engine
