/*
 * Checks LoadAudioClip on files written to a temporary folder, and the sound generators of
 * AudioClipSynth on their own. The loader tests build their input by hand, so a mistake in the
 * reader cannot be hidden by a matching one in a writer. Results are compared as floats in the
 * range -1 to 1, and failures by a piece of their error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioClipSynth.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioClipLoaderTest : public ::testing::Test {
protected:
    // The test's name is part of the folder name, so tests that run side by side do not delete
    // each other's files.
    void SetUp() override {
        m_Folder = fs::temp_directory_path() / ("kestrel_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // A 16-bit PCM WAV written byte by byte, independent of the reader under test.
    std::string WriteWav(const std::string& name, int rate, int channels, const std::vector<int16_t>& samples) {
        std::vector<uint8_t> bytes;
        // Lowest byte first, as WAV requires, whatever the byte order of the machine: 8000 becomes
        // 40 1F 00 00 in hex.
        auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        auto put16 = [&](uint16_t v) { bytes.push_back(static_cast<uint8_t>(v)); bytes.push_back(static_cast<uint8_t>(v >> 8)); };
        auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(t[i])); };
        // Two bytes for each sample of each channel, so four stereo frames take 16 bytes.
        const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        // The size excludes the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
        // data header make 36, plus the samples.
        tag("RIFF"); put32(36 + dataBytes); tag("WAVE");
        tag("fmt "); put32(16); put16(1); put16(static_cast<uint16_t>(channels)); put32(static_cast<uint32_t>(rate));
        // Bytes per second, then bytes per frame: 8 kHz stereo gives 32000 and 4.
        put32(static_cast<uint32_t>(rate * channels * 2)); put16(static_cast<uint16_t>(channels * 2)); put16(16);
        tag("data"); put32(dataBytes);
        for (int16_t s : samples) put16(static_cast<uint16_t>(s));
        const fs::path path = m_Folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path m_Folder;
};

TEST_F(AudioClipLoaderTest, ReadsAStereoWavWithItsRateLengthAndSamples) {
    // Four stereo frames at 8 kHz: left ramps, right is its negative.
    const std::vector<int16_t> samples = {0, 0, 16384, -16384, -32768, 32767, 8192, -8192};
    // The upper-case extension checks that the format is recognised regardless of case, and the
    // clip name is the file name without it.
    const AudioClipLoadResult result = LoadAudioClip(WriteWav("Shot.WAV", 8000, 2, samples));
    ASSERT_TRUE(result.Ok()) << result.error;
    const AudioClip& clip = *result.clip;
    EXPECT_EQ(clip.Name(), "Shot");
    EXPECT_EQ(clip.SampleRate(), 8000);
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.Frames(), 4);
    EXPECT_FLOAT_EQ(clip.Length(), 4.0f / 8000.0f);
    // Arguments are frame, then channel. Samples are divided by 32768, so 16384 reads 0.5 and
    // -32768 reads exactly -1.
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip.Sample(1, 1), -0.5f);
    EXPECT_FLOAT_EQ(clip.Sample(2, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(9, 0), 0.0f) << "past the end reads silence";
}

TEST_F(AudioClipLoaderTest, FailuresSayWhy) {
    struct Case {
        std::string path;
        const char* fragment;
    };
    std::ofstream(m_Folder / "broken.ogg") << "not vorbis";
    std::ofstream(m_Folder / "broken.wav") << "not a wave";
    std::ofstream(m_Folder / "song.mp3") << "x";
    // The expected "WAV" and "OGG" are upper case, so a message that merely repeats the lower-case
    // path does not satisfy the search.
    const Case cases[] = {
        {(m_Folder / "missing.wav").string(), "no such file"},
        {(m_Folder / "song.mp3").string(), "unknown audio format"},  // only WAV and OGG are read
        {(m_Folder / "broken.wav").string(), "WAV"},
        {(m_Folder / "broken.ogg").string(), "OGG"},
    };
    for (const Case& c : cases) {
        const AudioClipLoadResult result = LoadAudioClip(c.path);
        EXPECT_FALSE(result.Ok()) << c.path;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(AudioClipSynthTest, GeneratedClipsHaveTheAskedLengthAndStayInRange) {
    const AudioClipRef clips[] = {
        AudioClipSynth::Tone("tone", 440.0f, 0.25f, 0.5f),
        AudioClipSynth::Tone("sweep", 800.0f, 0.25f, 0.5f, AudioClipSynth::Waveform::Saw, 200.0f),
        AudioClipSynth::Noise("noise", 0.25f, 0.5f, 7),
        AudioClipSynth::Click("click", 0.25f, 0.5f),
    };
    for (const AudioClipRef& clip : clips) {
        SCOPED_TRACE(clip->Name());
        // A clip holds a whole number of frames, so its length may miss the requested one by up to
        // one frame.
        EXPECT_NEAR(clip->Length(), 0.25f, 1.0f / AudioClipSynth::DefaultSampleRate);
        float peak = 0.0f;
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        // The lower bound rules out a silent buffer; the upper one is the requested amplitude of
        // 0.5 with a little room for rounding.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.5f + 1e-6f);
        EXPECT_FLOAT_EQ(clip->Samples().front(), 0.0f) << "fades in";
    }
    // Noise depends on its seed and not on the name: equal seeds give identical samples.
    EXPECT_EQ(AudioClipSynth::Noise("a", 0.1f, 0.5f, 3)->Samples(), AudioClipSynth::Noise("b", 0.1f, 0.5f, 3)->Samples());
}

}  // namespace
}  // namespace engine
