// Mixes voices into interleaved stereo float output for both backends. The
// mixer keeps a read cursor per voice, advancing by the output it produces,
// and jumps to a voice's reported position when they drift apart by more
// than ResyncSeconds (a seek, or a backend that fell behind).
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioMixer {
public:
    static constexpr double ResyncSeconds = 0.15;

    explicit AudioMixer(int outputRate);

    int OutputRate() const { return m_OutputRate; }
    // Replaces the voices being mixed; cursors of voices no longer listed are dropped.
    void SetVoices(const AudioListenerState& listener, const std::vector<AudioVoice>& voices);
    // Overwrites `frames` stereo frames (2 x frames floats) of `out`.
    void Mix(float* out, int frames);

    // Distance gain: full inside minDistance, then minDistance / distance
    // (an inverse rolloff), held from maxDistance on.
    static float Attenuation(float distance, float minDistance, float maxDistance);
    // Left and right gains of a voice for the listener (volume, distance and pan).
    static void Gains(const AudioListenerState& listener, const AudioVoice& voice, float& left, float& right);

private:
    int m_OutputRate;
    AudioListenerState m_Listener;
    std::vector<AudioVoice> m_Voices;
    std::unordered_map<std::uint64_t, double> m_Cursors;
};

}  // namespace engine
