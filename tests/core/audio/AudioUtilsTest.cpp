/*
 * Checks the creation of audio sources, volume fades that run over time, and flat sounds played
 * through one chosen source. The fixture holds a runtime and an AudioUtils component living in it.
 * A fade is started with a target and a speed in volume per second, then the runtime is advanced
 * and the source's volume, playing state and fading state are read back. Played sounds are judged
 * by the voices of the last mixed frame.
 */
#include "core/audio/AudioUtils.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/core/audio/AudioTestKit.h"

namespace Kestrel {
namespace {

class AudioUtilsTest : public ::testing::Test {
protected:
    engine::AudioSource& PlayingSource(float volume) {
        auto& source = engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
        source.SetClip(testing::SilentClip("Loop"));
        // The clip lasts one second, so without the loop a source could stop by itself and hide
        // what the fade did.
        source.SetLoop(true);
        source.SetVolume(volume);
        source.Play();
        return source;
    }

    engine::Runtime runtime;
    // Has to follow the runtime: members are initialised in declaration order, and the object is
    // created inside that runtime.
    AudioUtils& utils = engine::GameObject::Create("Audio").AddComponent<AudioUtils>();
};

TEST_F(AudioUtilsTest, CreateAudioSourceBuildsAPlacedChildSource) {
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    owner.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});

    engine::AudioSource* placed =
        AudioUtils::CreateAudioSource("Gun Audio", &owner.GetTransform(), {0.0f, 1.0f, 0.0f}, false, 0.6f, 2.5f);
    engine::AudioSource* flat = AudioUtils::CreateAudioSource("Ui Audio", nullptr, {}, true, 1.0f, 1.0f);

    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetGameObject().Name(), "Gun Audio");
    EXPECT_EQ(placed->GetTransform().Parent(), &owner.GetTransform());
    // The offset is added to the owner's position: (10, 0, 0) and (0, 1, 0) give (10, 1, 0).
    EXPECT_EQ(placed->GetTransform().Position(), (engine::Vector3{10.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(placed->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(placed->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(placed->MinDistance(), 2.5f);
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->SpatialBlend(), 0.0f);
}

TEST_F(AudioUtilsTest, AFadeEndsExactlyAtItsTargetAndKeepsPlayingAboveZero) {
    engine::AudioSource& source = PlayingSource(1.0f);
    utils.FadeVolume(source, 0.3f, 1.0f);
    EXPECT_TRUE(utils.IsFading(source));

    // From 1.0 to 0.3 at 1.0 per second takes 0.7 s. At 0.35 s the volume is about half way, and
    // at 0.85 s the fade is over.
    runtime.AdvanceSeconds(0.35f);
    EXPECT_GT(source.Volume(), 0.3f);
    EXPECT_LT(source.Volume(), 1.0f);

    runtime.AdvanceSeconds(0.5f);
    // Compared exactly: the last step must land on the target and not merely close to it.
    EXPECT_EQ(source.Volume(), 0.3f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(utils.IsFading(source));
}

TEST_F(AudioUtilsTest, AFadeToZeroStopsTheSource) {
    engine::AudioSource& source = PlayingSource(0.5f);
    // 0.5 at 2.0 per second takes 0.25 s, well within the 0.4 s that follow.
    utils.FadeVolume(source, 0.0f, 2.0f);
    runtime.AdvanceSeconds(0.4f);
    EXPECT_EQ(source.Volume(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioUtilsTest, ANewFadeReplacesTheRunningOne) {
    engine::AudioSource& source = PlayingSource(0.5f);
    utils.FadeVolume(source, 0.0f, 1.0f);
    runtime.AdvanceSeconds(0.1f);
    // The volume is near 0.4 by now, so the way up to 1.0 takes about 0.6 s of the next 0.8 s.
    utils.FadeVolume(source, 1.0f, 1.0f);
    runtime.AdvanceSeconds(0.8f);
    // The first fade, had it survived, would have pulled the volume down.
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioUtilsTest, AFadeWithoutASpeedLandsAtOnce) {
    struct Row {
        float speed;
        const char* why;
    };
    const Row rows[] = {
        {0.0f, "a speed of 0 would never arrive"},
        {-1.0f, "a negative speed would move away"},
    };
    for (const Row& row : rows) {
        engine::AudioSource& source = PlayingSource(1.0f);
        // No frame runs before the checks, so the volume must be set inside the call itself.
        utils.FadeVolume(source, 0.25f, row.speed);
        EXPECT_EQ(source.Volume(), 0.25f) << row.why;
        EXPECT_FALSE(utils.IsFading(source)) << row.why;
    }
}

TEST_F(AudioUtilsTest, AFadeOfADestroyedSourceEndsQuietly) {
    engine::AudioSource& source = PlayingSource(1.0f);
    utils.FadeVolume(source, 0.0f, 0.5f);
    const engine::Handle<engine::AudioSource> watched(source);
    // The fade would need two seconds, so it is still running when its source goes away.
    engine::Destroy(source.GetGameObject());
    runtime.AdvanceSeconds(0.5f);
    EXPECT_FALSE(watched);
}

TEST_F(AudioUtilsTest, Play2DNeedsTheTwoDimensionalSource) {
    const auto clip = testing::SilentClip("Click");
    // Nothing can play this yet. Both calls come before the only frame, so a click kept for later
    // would show up as a second voice.
    utils.Play2D(clip, 1.0f);
    auto& flat = engine::GameObject::Create("Flat").AddComponent<engine::AudioSource>();
    flat.SetPlayOnAwake(false);
    utils.SetTwoDimensionalSource(&flat);
    utils.Play2D(clip, 0.4f);
    runtime.Frame(0.02f);
    const auto voices = testing::VoicesOf(runtime, clip);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);
}

}  // namespace
}  // namespace Kestrel
