/*
 * Builds mono clips by computing samples in code. Each generator turns its length into a frame
 * count, fills a float buffer of that size and moves it into a new AudioClip. Tones, noise and
 * clicks pass through ApplyFades first; silence has no edges to smooth. The functions share no
 * state, so calls do not affect each other.
 */
#include "engine/audio/AudioClipSynth.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine::AudioClipSynth {
namespace {

constexpr float FadeSeconds = 0.004f;

// A negative length counts as zero and gives an empty clip. 0.02 s at 22050 Hz gives 441 frames.
int FrameCount(float seconds, int sampleRate) {
    return std::max(0, static_cast<int>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))));
}

void ApplyFades(std::vector<float>& samples, int sampleRate) {
    // Half the clip is the upper limit, so the two ramps never overlap. At 22050 Hz the fade is 88
    // samples, but a clip of 100 samples gets 50 at each end. With fewer than two samples the fade
    // is 0 and the loop, with its division, is skipped.
    const std::size_t fade = std::min(samples.size() / 2, static_cast<std::size_t>(FadeSeconds * static_cast<float>(sampleRate)));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

}  // namespace

AudioClipRef Tone(std::string name, float frequency, float seconds, float amplitude, Waveform waveform,
                  float endFrequency, int sampleRate) {
    const int frames = FrameCount(seconds, sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    // Zero or a negative end frequency means no sweep: both ends of the interpolation are then the
    // same.
    const float target = endFrequency > 0.0f ? endFrequency : frequency;
    double phase = 0.0;  // in cycles; summed so a sweep stays continuous
    for (int i = 0; i < frames; ++i) {
        // Dividing by frames - 1 makes the last sample land exactly on the target frequency; the
        // test avoids 0 / 0 for a single frame.
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        phase += static_cast<double>(Mathf::LerpUnclamped(frequency, target, t)) / sampleRate;
        // Only the fraction of a cycle goes to float, so a long tone does not lose precision as
        // the phase grows.
        const float cycle = static_cast<float>(phase - std::floor(phase));
        float value = 0.0f;
        switch (waveform) {
            case Waveform::Sine: value = std::sin(2.0f * Mathf::Pi * cycle); break;
            case Waveform::Square: value = cycle < 0.5f ? 1.0f : -1.0f; break;
            case Waveform::Saw: value = 2.0f * cycle - 1.0f; break;
        }
        samples[static_cast<std::size_t>(i)] = value * amplitude;
    }
    ApplyFades(samples, sampleRate);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

AudioClipRef Noise(std::string name, float seconds, float amplitude, std::uint32_t seed, int sampleRate) {
    const int frames = FrameCount(seconds, sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        // Falls from 1 towards 0 and is squared below, so halfway through the noise is down to a
        // quarter of its amplitude.
        const float remaining = 1.0f - static_cast<float>(i) / static_cast<float>(std::max(frames, 1));
        samples[static_cast<std::size_t>(i)] = uniform(random) * amplitude * remaining * remaining;
    }
    ApplyFades(samples, sampleRate);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

AudioClipRef Click(std::string name, float seconds, float amplitude, int sampleRate) {
    // A fast-decaying high tone reads as a click rather than a beep.
    const int frames = FrameCount(seconds, sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // The exponential sets the length of the click: after 0.01 s it is down to exp(-3), about
        // 5 percent.
        samples[static_cast<std::size_t>(i)] = std::sin(2.0f * Mathf::Pi * 2000.0f * t) * amplitude * std::exp(-t * 300.0f);
    }
    ApplyFades(samples, sampleRate);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

AudioClipRef Silence(std::string name, float seconds, int sampleRate) {
    std::vector<float> samples(static_cast<std::size_t>(FrameCount(seconds, sampleRate)), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace engine::AudioClipSynth
