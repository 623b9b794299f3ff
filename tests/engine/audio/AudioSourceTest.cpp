/*
 * Checks when an AudioSource starts, advances and ends, and what the AudioSystem then mixes for
 * the listener. Tests make a source, play it and step the Runtime in fixed frames, then read
 * either the source's own clock and counters or the system's last mix. By default the mix goes to
 * the headless backend, whose output buffer can be inspected; one test swaps in the SDL backend to
 * compare timing. Sound runs on real time, so the game's time scale must not change any duration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioBackendHeadless.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/AudioBackendSdl.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Real seconds per step, and the finest precision at which the end of a sound can be observed.
constexpr float Frame = 0.02f;

// A clip of exactly `seconds` (1000 frames a second keeps lengths exact).
AudioClipRef ClipOf(float seconds) { return AudioClipSynth::Tone("tone", 440.0f, seconds, 0.5f, AudioClipSynth::Waveform::Sine, 0.0f, 1000); }

// Gives each test its own runtime and helpers for building and timing a source.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& MakeSource(AudioClipRef clip) {
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        // Switched off before a clip is assigned, so playback begins only when a test asks for it.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        return source;
    }
    // Frames until the source stops, in seconds of real time (at most `limit`).
    float SecondsUntilSilent(AudioSource& source, float limit = 10.0f) {
        float elapsed = 0.0f;
        while (source.IsPlaying() && elapsed < limit) {
            runtime.Frame(Frame);
            elapsed += Frame;
        }
        return elapsed;
    }

    Runtime runtime;
};

// Expected time is length divided by pitch: 0.6 s at pitch 0.5 lasts 1.2 s. The time scale does
// not enter into it.
TEST_F(AudioSourceTest, PlaysForItsLengthOverPitchOnTheUnscaledClock) {
    struct Case {
        float length;
        float pitch;
        float timeScale;
        float expectedSeconds;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f},   // the plain case
        {1.0f, 2.0f, 1.0f, 0.5f},   // a higher pitch plays through faster
        {0.6f, 0.5f, 1.0f, 1.2f},   // a lower pitch slower
        {1.0f, 1.0f, 0.0f, 1.0f},   // a paused game (time scale 0) does not hold sound back
        {1.0f, 2.0f, 0.25f, 0.5f},  // slow motion neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource(ClipOf(c.length));
        source.SetPitch(c.pitch);
        source.Play();
        const double gameStart = Time::NowPrecise();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(SecondsUntilSilent(source), c.expectedSeconds, Frame + 1e-4f);
        // The game clock must have moved by the scaled amount: 0.5 s at scale 0.25 is 0.125 s, and
        // nothing at scale 0. This proves the scale was in force while the sound ignored it.
        EXPECT_NEAR(Time::NowPrecise() - gameStart, c.expectedSeconds * c.timeScale, Frame);
        // A clip that ran out rewinds to the start instead of resting at its end.
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PlaybackTimeFollowsPitchAndLoopsWrap) {
    AudioSource& source = MakeSource(ClipOf(1.0f));
    // Time is a position in the clip and so advances at the pitch: 30 frames of 0.02 s at pitch 2
    // are 1.2 s, which wraps to 0.2 in a 1 s loop.
    source.SetPitch(2.0f);
    source.SetLoop(true);
    source.Play();
    runtime.Advance(15, Frame);  // 0.3 s real = 0.6 s of clip
    EXPECT_NEAR(source.Time(), 0.6f, 1e-3f);
    runtime.Advance(15, Frame);  // 1.2 s of clip: wrapped once
    EXPECT_NEAR(source.Time(), 0.2f, 1e-3f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipWithoutInterruptingIt) {
    AudioSource& source = MakeSource(ClipOf(1.0f));
    source.SetVolume(0.8f);
    source.Play();
    runtime.Advance(10, Frame);
    const float before = source.Time();

    source.PlayOneShot(ClipOf(0.1f), 0.5f);
    runtime.Advance(2, Frame);
    EXPECT_EQ(source.OneShotCount(), 1);
    // The main clip has moved by exactly the two frames that passed, so starting the one-shot
    // neither paused nor restarted it.
    EXPECT_NEAR(source.Time(), before + 2 * Frame, 1e-4f);
    const auto& voices = runtime.Module<AudioSystem>().LastMix().voices;
    ASSERT_EQ(voices.size(), 2u);
    // The main clip's voice comes first. The one-shot's volume is its own scale times the
    // source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.4f);

    // Seven frames since the one-shot began make 0.14 s, while the main clip is only about 0.34 s
    // into its 1 s.
    runtime.Advance(5, Frame);  // the one-shot has run its 0.1 s
    EXPECT_EQ(source.OneShotCount(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), before + 7 * Frame, 1e-4f);
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlayingAndStopEndsEverything) {
    AudioSource& source = MakeSource(ClipOf(1.0f));
    source.PlayOneShot(ClipOf(0.5f));
    runtime.Frame(Frame);
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    // The one-shot from above is still running beside the clip here, so Stop has to end both.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, DisablingASourceStopsIt) {
    AudioSource& source = MakeSource(ClipOf(1.0f));
    source.Play();
    runtime.Frame(Frame);
    source.SetEnabled(false);
    // Checked before a frame runs: disabling takes effect at once, and the mix of the next frame
    // then holds no voice.
    EXPECT_FALSE(source.IsPlaying());
    runtime.Frame(Frame);
    EXPECT_TRUE(runtime.Module<AudioSystem>().LastMix().voices.empty());
}

TEST_F(AudioSourceTest, PlayClipAtPointDestroysItsObjectWhenTheClipEnds) {
    // The handle turns false once its object is destroyed, which lets the test look at a source it
    // does not own.
    Handle<AudioSource> temporary = AudioSource::PlayClipAtPoint(ClipOf(0.3f), {5.0f, 0.0f, 0.0f}, 0.7f);
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->GetTransform().Position(), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(temporary->SpatialBlend(), 1.0f);
    // Ten frames are 0.2 s of the 0.3 s clip; twenty are 0.4 s, past its end.
    runtime.Advance(10, Frame);
    EXPECT_TRUE(temporary) << "destroyed while still playing";
    runtime.Advance(10, Frame);
    EXPECT_FALSE(temporary);
}

TEST_F(AudioSourceTest, WhatIsHeardFollowsTheListenerVolumeAndDistance) {
    auto& listener = GameObject::Create("Ears").AddComponent<AudioListener>();
    AudioSource& source = MakeSource(AudioClipSynth::Tone("hum", 200.0f, 5.0f, 0.5f));
    source.SetLoop(true);
    source.SetSpatialBlend(1.0f);
    source.SetDistances(1.0f, 100.0f);
    source.Play();
    // The cast is unchecked and holds only while the headless backend is in place, so this test
    // must not replace it.
    auto& backend = static_cast<AudioBackendHeadless&>(runtime.Module<AudioSystem>().Backend());

    // The peak belongs to the last mixed frame, so frames have to run after the move before the
    // new position can be heard.
    auto peakAt = [&](Vector3 position) {
        source.GetTransform().SetPosition(position);
        runtime.Advance(3, Frame);
        return backend.LastPeak();
    };
    const float near = peakAt({0.0f, 0.0f, 1.0f});
    const float far = peakAt({0.0f, 0.0f, 10.0f});
    EXPECT_GT(near, 0.1f);
    // With a minimum distance of 1, the gain at distance 10 is 1/10 of the gain at distance 1.
    EXPECT_NEAR(far / near, 0.1f, 0.02f) << "inverse rolloff beyond the min distance";

    // To the listener's right the right channel carries more.
    peakAt({5.0f, 0.0f, 0.0f});
    float left = 0.0f, right = 0.0f;
    // The output interleaves left and right. Testing i + 1 keeps the pair inside the buffer and
    // also copes with an empty one, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < backend.LastOutput().size(); i += 2) {
        left = std::max(left, std::abs(backend.LastOutput()[i]));
        right = std::max(right, std::abs(backend.LastOutput()[i + 1]));
    }
    EXPECT_GT(right, left * 2.0f);

    AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(peakAt({0.0f, 0.0f, 1.0f}), 0.0f);
    // The volume is shared by all listeners. Restoring it here also ensures that the next silence
    // comes from the disabled listener and not from a volume of 0.
    AudioListener::SetVolume(1.0f);
    listener.SetEnabled(false);
    EXPECT_FLOAT_EQ(peakAt({0.0f, 0.0f, 1.0f}), 0.0f) << "nothing is heard without a listener";
    EXPECT_TRUE(source.IsPlaying()) << "but the sound still plays";
}

TEST_F(AudioSourceTest, TheLatestEnabledListenerIsActiveAndTwoWarnOnce) {
    LogCapture log;
    auto& first = GameObject::Create("First").AddComponent<AudioListener>();
    auto& second = GameObject::Create("Second").AddComponent<AudioListener>();
    // Newest of the three but disabled, so it must not be chosen over Second.
    GameObject::Create("Third").AddComponent<AudioListener>().SetEnabled(false);
    EXPECT_EQ(AudioListener::Active(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(AudioListener::Active(), &first);
    // Brings back two enabled listeners at once, a second occasion to warn, yet the count stays at
    // one.
    second.SetEnabled(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "listeners"), 1);
}

// Sound timing belongs to the sources, not the device, so a window and a
// headless run agree on when a sound has ended.
TEST_F(AudioSourceTest, AClipEndsOnTheSameFrameWithTheSdlDeviceAsHeadless) {
    // Must come before Open. The final 0 keeps a driver already chosen in the environment;
    // otherwise the dummy driver makes the test independent of sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto sdl = std::make_unique<AudioBackendSdl>();
    if (!sdl->Open()) GTEST_SKIP() << "no SDL audio driver here";

    AudioSource& headless = MakeSource(ClipOf(0.5f));
    headless.Play();
    // Measured before the swap below, while the runtime still has its headless backend.
    const float headlessSeconds = SecondsUntilSilent(headless);

    runtime.Module<AudioSystem>().SetBackend(std::move(sdl));
    AudioSource& windowed = MakeSource(ClipOf(0.5f));
    windowed.Play();
    // Both figures add up the same frame length, so they are equal only when both sources stopped
    // after the same number of frames.
    EXPECT_FLOAT_EQ(SecondsUntilSilent(windowed), headlessSeconds);
    EXPECT_EQ(runtime.Module<AudioSystem>().Backend().Name(), "sdl");
}

}  // namespace
}  // namespace engine
