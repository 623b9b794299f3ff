/*
 * Turns a list of voices into stereo samples. SetVoices stores a snapshot of listener and voices
 * and matches the read cursors to it by voice id; Mix then adds each audible voice from its
 * cursor, interpolating between clip frames. Both work on the same members without a lock, so a
 * caller using them from different threads must keep them apart.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Distance between two clip positions; a looping clip wraps around.
double Drift(double a, double b, double length, bool loop) {
    const double d = std::fabs(a - b);
    if (!loop || length <= 0.0) return d;
    // In a 2 s loop, 1.95 and 0.05 are 0.1 s apart, not 1.9, so passing the loop's end causes no
    // resync. The fmod is needed because Mix lets cursors run on past the clip's length.
    const double wrapped = std::fmod(d, length);
    return std::min(wrapped, length - wrapped);
}

}  // namespace

// The rate is at least 1 because Mix divides by it.
AudioMixer::AudioMixer(int outputRate) : m_OutputRate(std::max(outputRate, 1)) {}

void AudioMixer::SetVoices(const AudioListenerState& listener, const std::vector<AudioVoice>& voices) {
    m_Listener = listener;
    m_Voices = voices;
    std::unordered_set<std::uint64_t> listed;
    for (const AudioVoice& voice : m_Voices) {
        listed.insert(voice.id);
        auto cursor = m_Cursors.find(voice.id);
        const double length = voice.clip ? voice.clip->Length() : 0.0;
        if (cursor == m_Cursors.end()) {
            m_Cursors.emplace(voice.id, voice.time);
        } else if (Drift(cursor->second, voice.time, length, voice.loop) > ResyncSeconds) {
            cursor->second = voice.time;
        }
    }
    // A voice that was left out, such as that of a paused source, starts again from its reported
    // time when it returns.
    std::erase_if(m_Cursors, [&](const auto& entry) { return listed.count(entry.first) == 0; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (const AudioVoice& voice : m_Voices) {
        double& cursor = m_Cursors[voice.id];
        // Clip seconds per output frame: pitch 2 at 48000 Hz moves 1/24000 s each time.
        const double step = static_cast<double>(voice.pitch) / m_OutputRate;
        // An unheard voice still moves on, so it comes back at the right place once it is unmuted
        // or a listener appears.
        if (!voice.clip || voice.mute || !m_Listener.present) {
            cursor += step * frames;
            continue;
        }
        float left = 0.0f;
        float right = 0.0f;
        Gains(m_Listener, voice, left, right);
        const AudioClip& clip = *voice.clip;
        const double length = clip.Length();
        const bool stereo = clip.Channels() > 1;
        for (int i = 0; i < frames; ++i, cursor += step) {
            double t = cursor;
            if (voice.loop && length > 0.0) t = std::fmod(t, length);
            if (t < 0.0 || t >= length) continue;
            const double at = t * clip.SampleRate();
            const int frame = static_cast<int>(at);
            const float blend = static_cast<float>(at - frame);
            // The last frame of a loop blends into frame 0, which keeps the seam smooth.
            const int next = voice.loop && frame + 1 >= clip.Frames() ? 0 : frame + 1;
            auto read = [&](int channel) {
                return Mathf::LerpUnclamped(clip.Sample(frame, channel), clip.Sample(next, channel), blend);
            };
            const float l = read(0);
            const float r = stereo ? read(1) : l;
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
        }
    }
}

float AudioMixer::Attenuation(float distance, float minDistance, float maxDistance) {
    // The lower limit keeps the division valid when both distances are 0. With limits 1 and 500, a
    // distance of 4 gives 0.25, and from 500 on the gain stays at 0.002 rather than reaching
    // silence.
    const float nearest = std::max(minDistance, 1e-3f);
    const float held = std::min(std::max(distance, nearest), std::max(maxDistance, nearest));
    return nearest / held;
}

void AudioMixer::Gains(const AudioListenerState& listener, const AudioVoice& voice, float& left, float& right) {
    const float blend = Mathf::Clamp01(voice.spatialBlend);
    const Vector3 offset = voice.position - listener.position;
    const float distanceGain = Attenuation(offset.Magnitude(), voice.minDistance, voice.maxDistance);
    const float gain = voice.volume * listener.volume * Mathf::LerpUnclamped(1.0f, distanceGain, blend);
    // Pan from the listener's right axis; constant power keeps loudness level across the field.
    const Vector3 direction = offset.Normalized();
    const float pan = blend * Vector3::Dot(direction, listener.rotation * Vector3::Right());
    // Maps pan -1..1 to an angle of 0..Pi/2. In the centre, cos(Pi/4) times sqrt(2) is 1 on both
    // sides, so a flat voice keeps its level; fully right gives 0 and about 1.41.
    const float angle = (pan + 1.0f) * 0.25f * Mathf::Pi;
    left = gain * std::cos(angle) * std::sqrt(2.0f);
    right = gain * std::sin(angle) * std::sqrt(2.0f);
}

}  // namespace engine
