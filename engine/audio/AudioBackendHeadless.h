// The headless audio backend: no device, but it still mixes each frame's
// worth of output into a scratch buffer, so levels, voice counts and the
// listener can be read back by tests and scripted runs.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioBackendHeadless final : public AudioBackend {
public:
    static constexpr int OutputRate = 48000;

    AudioBackendHeadless() : m_Mixer(OutputRate) {}

    std::string_view Name() const override { return "headless"; }
    void Submit(const AudioMixFrame& frame) override;

    long long FramesSubmitted() const { return m_FramesSubmitted; }
    const AudioMixFrame& LastFrame() const { return m_LastFrame; }
    // The loudest sample of the last frame's mix.
    float LastPeak() const { return m_LastPeak; }
    // Interleaved stereo output of the last frame.
    const std::vector<float>& LastOutput() const { return m_Output; }

private:
    AudioMixer m_Mixer;
    long long m_FramesSubmitted = 0;
    AudioMixFrame m_LastFrame;
    float m_LastPeak = 0.0f;
    std::vector<float> m_Output;
    double m_OwedFrames = 0.0;  // fractions of an output frame carried to the next mix
};

}  // namespace engine
