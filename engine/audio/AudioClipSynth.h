// Sound made in code for content that ships no files: tones, noise bursts,
// clicks and silence, all mono. Each clip fades in and out over a few
// milliseconds so it starts and stops without a pop.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::AudioClipSynth {

inline constexpr int DefaultSampleRate = 22050;  // plenty for effects on a phone speaker

enum class Waveform { Sine, Square, Saw };

// A steady tone; `endFrequency` other than 0 sweeps to it (a falling "whoop").
AudioClipRef Tone(std::string name, float frequency, float seconds, float amplitude = 0.5f,
                  Waveform waveform = Waveform::Sine, float endFrequency = 0.0f,
                  int sampleRate = DefaultSampleRate);
// White noise decaying to silence over its length (shots, impacts); the same seed gives the same clip.
AudioClipRef Noise(std::string name, float seconds, float amplitude = 0.5f, std::uint32_t seed = 1,
                   int sampleRate = DefaultSampleRate);
// A short click (button presses, empty magazine).
AudioClipRef Click(std::string name, float seconds = 0.02f, float amplitude = 0.8f,
                   int sampleRate = DefaultSampleRate);
AudioClipRef Silence(std::string name, float seconds, int sampleRate = DefaultSampleRate);

}  // namespace engine::AudioClipSynth
