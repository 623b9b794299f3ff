/*
 * Stores interleaved samples and reads them back by frame and channel.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_SampleRate(std::max(sampleRate, 1)), m_Channels(std::max(channels, 1)),
      m_Samples(std::move(samples)) {
    // Uses the corrected channel count, so it cannot divide by zero; 7 stereo samples are cut to
    // 6.
    m_Samples.resize(m_Samples.size() - m_Samples.size() % static_cast<std::size_t>(m_Channels));
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= Frames()) return 0.0f;
    // A channel out of range reads the nearest one. In a stereo clip, frame 2 channel 1 is sample
    // 2 * 2 + 1 = 5.
    const int c = m_Channels == 1 ? 0 : std::clamp(channel, 0, m_Channels - 1);
    return m_Samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(m_Channels) + static_cast<std::size_t>(c)];
}

}  // namespace engine
