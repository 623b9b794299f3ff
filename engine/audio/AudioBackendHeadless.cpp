/*
 * Mixes as many output frames as the elapsed time calls for, then measures the peak, with no
 * device to set the pace.
 */
#include "engine/audio/AudioBackendHeadless.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioBackendHeadless::Submit(const AudioMixFrame& frame) {
    ++m_FramesSubmitted;
    m_LastFrame = frame;
    m_Mixer.SetVoices(frame.listener, frame.voices);
    // Carries the fraction over: 484.8 frames owed mixes 484 and leaves 0.8, so rounding never
    // builds up into drift.
    m_OwedFrames += static_cast<double>(std::max(frame.unscaledDeltaTime, 0.0f)) * OutputRate;
    const int frames = static_cast<int>(m_OwedFrames);
    m_OwedFrames -= frames;
    m_Output.assign(static_cast<std::size_t>(frames) * 2u, 0.0f);
    if (frames > 0) m_Mixer.Mix(m_Output.data(), frames);
    m_LastPeak = 0.0f;
    for (float sample : m_Output) m_LastPeak = std::max(m_LastPeak, std::fabs(sample));
}

}  // namespace engine
