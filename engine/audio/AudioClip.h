// An audio clip: a named block of decoded samples (32-bit float, channels
// interleaved) at a sample rate. Clips are shared and never change once made;
// sources play them, the mixer reads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds frames x channels values; a trailing partial frame is dropped.
    // Rates below 1 become 1 and channel counts below 1 become 1.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    int Frames() const { return static_cast<int>(m_Samples.size()) / m_Channels; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(m_SampleRate); }
    const std::vector<float>& Samples() const { return m_Samples; }
    // One channel of one frame; a mono clip answers its channel for any
    // channel asked, and frames outside the clip read silence.
    float Sample(int frame, int channel) const;

private:
    std::string m_Name;
    int m_SampleRate;
    int m_Channels;
    std::vector<float> m_Samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
