/*
 * Checks how a SoundPlayer picks a clip, draws its volume and pitch, and sends it to a given
 * source, to a position or to the scene's flat source. The fixture offers three silent clips and
 * sources that stay quiet until told to play. Plays are started first and then one frame is run,
 * because the results are read from the voices of the last mix. Random draws are seeded or
 * scripted, so each run gives the same picks.
 */
#include "core/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include "core/audio/AudioUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/core/audio/AudioTestKit.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

using testing::SilentClip;
using testing::VoicesOf;

class SoundPlayerTest : public ::testing::Test {
protected:
    engine::AudioSource& Source() {
        auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        return source;
    }

    engine::Runtime runtime;
    engine::AudioClipRef a = SilentClip("A");
    engine::AudioClipRef b = SilentClip("B");
    engine::AudioClipRef c = SilentClip("C");
};

TEST_F(SoundPlayerTest, RandomExcludeLastNeverRepeatsAClipAndASingleClipAlwaysPlays) {
    // Replaces the random source while it is in scope, so a failing play number can be reproduced.
    engine::Random::Override seeded(std::make_unique<engine::SeededRandomSource>(7));
    SoundPlayer three({a, b, c});
    engine::AudioSource& source = Source();
    // Starts out null, so the first play passes the comparison whichever clip it picks.
    engine::AudioClipRef previous;
    for (int i = 0; i < 60; ++i) {
        three.Play(SelectionMethod::RandomExcludeLast, &source, 1.0f);
        runtime.Frame(0.02f);
        const auto voices = runtime.Module<engine::AudioSystem>().LastMix().voices;
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_NE(voices[0].clip, previous) << "play " << i;
        previous = voices[0].clip;
        // Ends the voice before the next play; otherwise the old clip would still sound and the
        // mix would hold more than one.
        source.Stop();
    }

    // With one clip, leaving out the last would leave nothing to choose. The three plays come
    // before a single frame, so they overlap as three voices.
    SoundPlayer one({a});
    for (int i = 0; i < 3; ++i) one.Play(SelectionMethod::RandomExcludeLast, &source, 1.0f);
    runtime.Frame(0.02f);
    EXPECT_EQ(VoicesOf(runtime, a).size(), 3u);
}

TEST_F(SoundPlayerTest, PlayDrawsTheVolumeBeforeThePitchAndScalesIt) {
    // First draw 0 (the low ends), second 1 (the high ends): swapped draws
    // would give a volume of 0.75 x 2 x 0.5 and a pitch of 0.9.
    auto scripted = ScriptedRandom::Install({0.0f, 1.0f});
    SoundPlayer sound({a});
    sound.SetVolumeMultiplier(2.0f);
    engine::AudioSource& source = Source();
    source.SetVolume(0.8f);

    sound.Play(SelectionMethod::Random, &source, 0.5f);
    runtime.Frame(0.02f);

    const auto voices = VoicesOf(runtime, a);
    ASSERT_EQ(voices.size(), 1u);
    // The low end of the volume range is 0.5, so the play asks for 0.5 x 2 x 0.5 = 0.5, and the
    // source's own 0.8 brings it to 0.4.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.8f * 0.5f);
    // The pitch is set on the source itself, here to the high end of its range.
    EXPECT_FLOAT_EQ(source.Pitch(), 1.1f);
}

TEST_F(SoundPlayerTest, PlayAtPositionPlacesAOneShotAndLeavesPitchesAlone) {
    // One draw of 1 takes the high end of the volume range, the 0.75 expected below. The pitch
    // stays at 1, so it takes no draw from its range.
    auto scripted = ScriptedRandom::Install({1.0f});
    SoundPlayer sound({a});
    engine::AudioSource& bystander = Source();
    bystander.SetPitch(1.7f);

    sound.PlayAtPosition(SelectionMethod::Random, {3.0f, 1.0f, -2.0f}, 1.0f);
    runtime.Frame(0.02f);

    const auto voices = VoicesOf(runtime, a);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].position, (engine::Vector3{3.0f, 1.0f, -2.0f}));
    EXPECT_FLOAT_EQ(voices[0].volume, 0.75f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(voices[0].spatialBlend, 1.0f);
    // An unrelated source keeps its odd pitch, which shows that the one-shot changes no source
    // already in the scene.
    EXPECT_FLOAT_EQ(bystander.Pitch(), 1.7f);
}

TEST_F(SoundPlayerTest, Play2DGoesThroughTheSceneTwoDimensionalSource) {
    SoundPlayer sound({a});
    // Without an AudioUtils in the scene nothing plays, and nothing breaks.
    sound.Play2D(SelectionMethod::Random, 1.0f);
    runtime.Frame(0.02f);
    EXPECT_TRUE(VoicesOf(runtime, a).empty());

    engine::AudioSource& flat = Source();
    // The player is given no reference to this component; it has to find it in the scene.
    engine::GameObject::Create("Audio").AddComponent<AudioUtils>().SetTwoDimensionalSource(&flat);
    sound.Play2D(SelectionMethod::Random, 1.0f);
    runtime.Frame(0.02f);
    EXPECT_EQ(flat.OneShotCount(), 1);
}

TEST_F(SoundPlayerTest, NothingPlaysWithoutClipsOrWithoutASource) {
    SoundPlayer empty;
    engine::AudioSource& source = Source();
    empty.Play(SelectionMethod::Sequence, &source, 1.0f);
    empty.PlayAtPosition(SelectionMethod::Sequence, {}, 1.0f);
    SoundPlayer sound({a});
    // The clip is there but the source is not. The last index must stay at -1, so a play that
    // cannot sound does not move the sequence on.
    sound.Play(SelectionMethod::Sequence, nullptr, 1.0f);
    runtime.Frame(0.02f);
    EXPECT_EQ(source.OneShotCount(), 0);
    EXPECT_TRUE(runtime.Module<engine::AudioSystem>().LastMix().voices.empty());
    EXPECT_EQ(sound.LastIndex(), -1);
}

TEST_F(SoundPlayerTest, PlayOnAStaleLastIndexStartsFromTheLastClip) {
    SoundPlayer sound({a, b, c});
    engine::AudioSource& source = Source();
    // From -1 the sequence goes 0, 1, 2, which leaves the last index at the end of the three
    // clips.
    for (int i = 0; i < 3; ++i) sound.Play(SelectionMethod::Sequence, &source, 1.0f);
    ASSERT_EQ(sound.LastIndex(), 2);
    // Index 2 no longer fits two clips: it becomes the last (1), and the
    // sequence goes on from there to the first clip.
    sound.SetClips({a, b});
    sound.Play(SelectionMethod::Sequence, &source, 1.0f);
    // Simply wrapping 2 + 1 over two clips would give 1, so a 0 shows that the index was corrected
    // before it moved on.
    EXPECT_EQ(sound.LastIndex(), 0);
}

}  // namespace
}  // namespace Kestrel
