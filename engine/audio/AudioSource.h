// A sound emitter on an object. It plays its own clip (Play, Stop, Pause,
// looping, a playback time) and any number of one-shots on top, which never
// interrupt the clip. Playback advances on the unscaled clock in AudioSystem,
// so a clip plays for Length() / pitch seconds of real time, also while the
// game is paused with a time scale of 0, headless or not. A clip started
// during a frame begins advancing with the next frame.
//
// IsPlaying() is true while the clip or a one-shot is sounding (and not
// paused). Stop() ends both. Disabling the source stops it; enabling a source
// that plays on awake starts its clip again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    // A temporary object at `position` playing `clip` fully positioned; the
    // object is destroyed once the clip has finished. Returns its source
    // (null, with a log line, without a clip).
    static AudioSource* PlayClipAtPoint(AudioClipRef clip, Vector3 position, float volume = 1.0f);

    const AudioClipRef& Clip() const { return m_Clip; }
    // Changing the clip stops the old one.
    void SetClip(AudioClipRef clip);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once at volume x volumeScale without touching the source's clip.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1.0f);

    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused; }
    // Seconds into the source's clip (0 when stopped).
    float Time() const { return static_cast<float>(m_Time); }
    // Clamped to the clip's length.
    void SetTime(float seconds);
    int OneShotCount() const { return static_cast<int>(m_OneShots.size()); }

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return m_Pitch; }
    // 0..3; a pitch of 0 holds the position where it is.
    void SetPitch(float pitch);
    bool IsLooping() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool PlaysOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    // 0 plays flat (music, interface), 1 is placed in the world by position.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return m_MinDistance; }
    float MaxDistance() const { return m_MaxDistance; }
    // Full volume inside `minDistance`, falling off until `maxDistance`.
    void SetDistances(float minDistance, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        std::uint64_t id = 0;
        AudioClipRef clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        long long startFrame = 0;
    };

    bool CanPlay(const char* what) const;
    std::uint64_t NextVoiceId() const;
    // Moves playback on by `seconds` of unscaled time; sounds started in
    // `frame` wait for the next one.
    void Advance(float seconds, long long frame);
    void CollectVoices(std::vector<AudioVoice>& voices) const;
    AudioVoice MakeVoice(std::uint64_t id, const AudioClipRef& clip, double time, float volume, bool loop) const;

    AudioClipRef m_Clip;
    bool m_Playing = false;
    bool m_Paused = false;
    double m_Time = 0.0;
    long long m_StartFrame = 0;
    std::uint64_t m_VoiceId = 0;
    std::vector<OneShot> m_OneShots;

    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    mutable bool m_WarnedNoClip = false;
};

}  // namespace engine
