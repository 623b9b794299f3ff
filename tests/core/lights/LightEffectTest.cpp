/*
 * Checks an effect that drives the lights below its object through a fade weight, an optional
 * pulse and optional noise. Play and Stop set the state, and each frame turns that state into
 * intensity and enabled flags, so a test calls one of them, advances time and then reads the
 * light. Fade-in and fade-out can be pending together, which is why several tests stop the effect
 * at different points of its fade-in. Simulated time comes from the fixture's runtime, in steps of
 * 0.02 s.
 */
#include "core/lights/LightEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

constexpr float kStep = 0.02f;

class LightEffectTest : public ::testing::Test {
protected:
    // Adds the effect last, when both bulbs already exist: the first test reads a count of 2
    // before any frame has run. The light pointer refers to the active bulb and is null until this
    // is called.
    LightEffect& Effect(LightEffect::Settings settings) {
        engine::GameObject& root = engine::GameObject::Create("Muzzle Light");
        engine::GameObject& child = engine::GameObject::Create("Bulb", &root.GetTransform());
        light = &child.AddComponent<engine::Light>();
        // Lights that start inactive are collected too.
        engine::GameObject& spare = engine::GameObject::Create("Spare", &root.GetTransform());
        spare.AddComponent<engine::Light>();
        spare.SetActive(false);
        return root.AddComponent<LightEffect>(settings);
    }

    engine::Runtime runtime;
    engine::Light* light = nullptr;
};

TEST_F(LightEffectTest, ASinglePulsePeaksHalfwayThenFadesOutAndSwitchesOff) {
    LightEffect::Settings settings;
    settings.Pulse.Enabled = true;
    settings.Pulse.Mode = LightEffect::PulseMode::Once;
    settings.Pulse.Duration = 1.0f;
    settings.Pulse.IntensityAmplitude = 1.0f;
    LightEffect& effect = Effect(settings);
    EXPECT_EQ(effect.LightCount(), 2);
    // A bulb is created lit or unlit by the engine, but with an effect that is not playing it has
    // to be off before the first frame.
    EXPECT_FALSE(light->IsEnabled());

    effect.Play(true);
    float peak = 0.0f;
    float peakTime = 0.0f;
    // Samples each frame of the 1 s pulse. The strict comparison keeps the earliest frame with the
    // highest value, so a plateau would not shift peakTime to its end.
    while (engine::Time::Now() < 1.0f) {
        runtime.Frame(kStep);
        if (light->Intensity() > peak) {
            peak = light->Intensity();
            peakTime = engine::Time::Now();
        }
    }
    // Base 1 plus the full amplitude, at full fade weight.
    EXPECT_NEAR(peak, 2.0f, 0.01f);
    // The middle of a 1 s pulse is 0.5 s; the tolerance leaves room for one 0.02 s frame to either
    // side.
    EXPECT_NEAR(peakTime, 0.5f, 0.03f);
    EXPECT_TRUE(light->IsEnabled());

    // Just after 1 s the pulse has ended by itself: playing is over, but the bulb has to stay
    // enabled until the fade-out is done.
    runtime.AdvanceSeconds(0.1f, kStep);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsFadingOut());
    EXPECT_TRUE(light->IsEnabled());

    runtime.AdvanceSeconds(0.5f, kStep);
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(light->Intensity(), 0.0f);
    EXPECT_FALSE(effect.IsFadingOut());
}

TEST_F(LightEffectTest, WithoutAPulseTheLightStaysOnUntilStopped) {
    LightEffect::Settings settings;
    settings.Intensity = 3.0f;
    settings.Range = 4.0f;
    LightEffect& effect = Effect(settings);
    // Without a fade-in the weight is full from the start, so the plain settings can be compared
    // directly.
    effect.Play(false);
    runtime.AdvanceSeconds(2.0f, kStep);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_FLOAT_EQ(light->Intensity(), 3.0f);
    EXPECT_FLOAT_EQ(light->Range(), 4.0f);
    EXPECT_EQ(light->GetColor(), settings.Color);
}

TEST_F(LightEffectTest, StopWithoutFadeAfterTheFadeInLeavesTheLightsOnAtZero) {
    LightEffect& effect = Effect({});
    effect.Play(true);
    runtime.AdvanceSeconds(0.6f, kStep);
    // Makes sure that the fade-in is over; stopping while it still runs behaves differently, as
    // the next test shows.
    ASSERT_FLOAT_EQ(light->Intensity(), 1.0f);

    effect.Stop(false);
    runtime.Frame(kStep);
    // Only a finished fade-out switches the bulbs off; dropping the weight to 0 leaves them
    // enabled but dark.
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_EQ(light->Intensity(), 0.0f);
}

TEST_F(LightEffectTest, StopDuringTheFadeInLetsTheFadeInFinishFirst) {
    LightEffect& effect = Effect({});
    effect.Play(true);
    runtime.AdvanceSeconds(0.2f, kStep);
    const float atStop = light->Intensity();
    ASSERT_GT(atStop, 0.0f);
    ASSERT_LT(atStop, 1.0f);

    effect.Stop(true);
    runtime.AdvanceSeconds(0.3f, kStep);
    EXPECT_NEAR(light->Intensity(), 1.0f, 0.05f) << "the fade-in ran on to full";
    // Both hold at once here: the stop is already registered as a fade-out while the intensity has
    // still been climbing.
    EXPECT_TRUE(effect.IsFadingOut());
    runtime.AdvanceSeconds(0.6f, kStep);
    EXPECT_FALSE(light->IsEnabled()) << "then it faded out";

    // Without a fade-out the weight drops to 0 and the running fade-in
    // carries it back to full.
    effect.Play(true);
    runtime.AdvanceSeconds(0.2f, kStep);
    effect.Stop(false);
    runtime.Frame(kStep);
    // The frame after the stop already adds a little fade-in again, so the value is small and not
    // exactly 0.
    EXPECT_LT(light->Intensity(), 0.1f);
    runtime.AdvanceSeconds(0.6f, kStep);
    EXPECT_FLOAT_EQ(light->Intensity(), 1.0f);
    EXPECT_TRUE(light->IsEnabled());
    // The bulb ends fully lit although the effect no longer counts as playing.
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(LightEffectTest, ZeroFadeTimesCompleteAtOnce) {
    LightEffect::Settings settings;
    settings.FadeInTime = 0.0f;
    settings.FadeOutTime = 0.0f;
    LightEffect& effect = Effect(settings);
    effect.Play(true);
    runtime.Frame(kStep);
    EXPECT_FLOAT_EQ(light->Intensity(), 1.0f);

    effect.Stop(true);
    runtime.Frame(kStep);
    EXPECT_FALSE(light->IsEnabled());
}

TEST_F(LightEffectTest, PlayWhilePlayingIsIgnoredAndPlayOnAwakeFadesIn) {
    LightEffect::Settings settings;
    settings.PlayOnAwake = true;
    LightEffect& effect = Effect(settings);
    // Checked before any frame: adding the component is enough to start it.
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsFadingIn());
    runtime.AdvanceSeconds(0.2f, kStep);
    const float weight = effect.FadeWeight();
    ASSERT_GT(weight, 0.0f);
    ASSERT_LT(weight, 1.0f);

    // Play without fade-in would jump to weight 1.
    effect.Play(false);
    // No frame has run since the weight was read, so any difference could only come from the
    // second Play.
    EXPECT_FLOAT_EQ(effect.FadeWeight(), weight);
}

TEST_F(LightEffectTest, NoiseOnlyMovesTheLightAroundItsBase) {
    LightEffect::Settings settings;
    settings.Noise.Enabled = true;
    settings.Noise.Intensity = 0.5f;
    LightEffect& effect = Effect(settings);
    // Skipping the fade-in keeps the weight at 1; a partial weight would push the intensity below
    // the lower bound of 1.
    effect.Play(false);
    for (int i = 0; i < 50; ++i) {
        runtime.Frame(kStep);
        // Perlin values lie in 0..1, so intensity stays within base x (1 .. 1.5).
        EXPECT_GE(light->Intensity(), 1.0f);
        EXPECT_LE(light->Intensity(), 1.5f);
    }
}

}  // namespace
}  // namespace Kestrel
