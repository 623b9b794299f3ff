/*
 * Tracks playback as plain time counters, one for the source's clip and one per one-shot. Play and
 * PlayOneShot stamp a new playback with a voice id and the current frame; once a frame AudioSystem
 * calls Advance to move the times on, then CollectVoices to describe what still sounds. A paused
 * source skips both steps, so it holds its positions and hands over no voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Moves a clip position on; false once a non-looping clip has run out.
bool Step(double& time, double seconds, double length, bool loop) {
    time += seconds;
    if (time < length) return true;
    if (loop && length > 0.0) {
        // Keeps the overshoot: a 1 s loop at 0.98 moved by 0.05 goes on at 0.03. An empty clip
        // never gets here, so it ends even when looping.
        time = std::fmod(time, length);
        return true;
    }
    return false;
}

}  // namespace

AudioSource* AudioSource::PlayClipAtPoint(AudioClipRef clip, Vector3 position, float volume) {
    if (!clip) {
        Log::Warning("AudioSource::PlayClipAtPoint: no clip given");
        return nullptr;
    }
    GameObject& object = GameObject::Create("One shot audio");
    object.GetTransform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    // Switched off so that disabling and enabling the source again does not replay the clip.
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetSpatialBlend(1.0f);
    source.Play();
    // The source must be playing by the next OnDraw, which destroys temporaries that are not.
    // Paused counts as not playing there.
    object.GetRuntime().Module<AudioSystem>().AddTemporary(source);
    return &source;
}

void AudioSource::SetClip(AudioClipRef clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == m_Clip) return;
    m_Clip = std::move(clip);
    m_Playing = false;
    // One-shots survive a clip change, and any that were paused go on from here.
    m_Paused = false;
    m_Time = 0.0;
}

bool AudioSource::CanPlay(const char* what) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot {} while disabled", Name(), what);
        return false;
    }
    return true;
}

std::uint64_t AudioSource::NextVoiceId() const { return GetGameObject().GetRuntime().Module<AudioSystem>().NextVoiceId(); }

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!m_Clip) {
        if (!m_WarnedNoClip) Log::Warning("AudioSource on '{}': Play without a clip", Name());
        m_WarnedNoClip = true;
        return;
    }
    m_Playing = true;
    m_Paused = false;
    // Play restarts from the beginning, also when the clip is already playing or paused.
    m_Time = 0.0;
    m_StartFrame = GetGameObject().GetRuntime().GetClock().frameCount;
    // A fresh id gives the restart its own mixer cursor. With the old id, a replay 0.1 s into the
    // clip would be within ResyncSeconds and the mixer would not jump back.
    m_VoiceId = NextVoiceId();
}

void AudioSource::Stop() {
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0;
    m_OneShots.clear();
}

// An idle source is not marked paused, so a later PlayOneShot sounds at once. A one-shot added
// during a pause waits until the pause is lifted.
void AudioSource::Pause() { m_Paused = m_Playing || !m_OneShots.empty(); }

void AudioSource::UnPause() { m_Paused = false; }

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!clip) {
        Log::Warning("AudioSource on '{}': PlayOneShot without a clip", Name());
        return;
    }
    OneShot shot;
    shot.id = NextVoiceId();
    shot.clip = std::move(clip);
    // Negative scales become silence; there is no upper limit, so values above 1 make the shot
    // louder than the source's volume.
    shot.volumeScale = std::max(volumeScale, 0.0f);
    shot.startFrame = GetGameObject().GetRuntime().GetClock().frameCount;
    m_OneShots.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const { return !m_Paused && (m_Playing || !m_OneShots.empty()); }

void AudioSource::SetTime(float seconds) {
    const float length = m_Clip ? m_Clip->Length() : 0.0f;
    m_Time = Mathf::Clamp(seconds, 0.0f, length);
}

void AudioSource::SetVolume(float volume) { m_Volume = Mathf::Clamp01(volume); }

// The lower limit keeps time from running backwards, since Step only checks for the end of a clip.
void AudioSource::SetPitch(float pitch) { m_Pitch = Mathf::Clamp(pitch, 0.0f, 3.0f); }

void AudioSource::SetSpatialBlend(float blend) { m_SpatialBlend = Mathf::Clamp01(blend); }

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    m_MinDistance = std::max(minDistance, 0.0f);
    // Uses the minimum just stored, so the range is never inverted: (10, 5) becomes 10 and 10.
    m_MaxDistance = std::max(maxDistance, m_MinDistance);
}

void AudioSource::Advance(float seconds, long long frame) {
    if (m_Paused) return;
    const double clipSeconds = static_cast<double>(seconds) * m_Pitch;
    // The frame test must come before Step, which changes m_Time; that keeps a sound at 0 in the
    // frame it starts. m_Clip is set whenever m_Playing is, as Play requires a clip and SetClip
    // clears the flag.
    if (m_Playing && m_StartFrame != frame && !Step(m_Time, clipSeconds, m_Clip->Length(), m_Loop)) {
        m_Playing = false;
        m_Time = 0.0;
    }
    // The predicate also does the advancing: each shot is moved on and, if it has run out, removed
    // in the same pass.
    std::erase_if(m_OneShots, [&](OneShot& shot) {
        return shot.startFrame != frame && !Step(shot.time, clipSeconds, shot.clip->Length(), false);
    });
}

AudioVoice AudioSource::MakeVoice(std::uint64_t id, const AudioClipRef& clip, double time, float volume, bool loop) const {
    AudioVoice voice;
    voice.id = id;
    voice.clip = clip;
    voice.time = time;
    voice.volume = volume;
    voice.pitch = m_Pitch;
    voice.loop = loop;
    voice.mute = m_Mute;
    voice.spatialBlend = m_SpatialBlend;
    voice.position = GetTransform().Position();
    voice.minDistance = m_MinDistance;
    voice.maxDistance = m_MaxDistance;
    return voice;
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& voices) const {
    if (m_Paused) return;
    if (m_Playing) voices.push_back(MakeVoice(m_VoiceId, m_Clip, m_Time, m_Volume, m_Loop));
    for (const OneShot& shot : m_OneShots) {
        voices.push_back(MakeVoice(shot.id, shot.clip, shot.time, m_Volume * shot.volumeScale, false));
    }
}

void AudioSource::OnEnable() {
    GetGameObject().GetRuntime().Module<AudioSystem>().Add(*this);
    // Checking the clip here lets a source without one be enabled without the warning from Play.
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    // Also drops the one-shots and the position, so nothing resumes when the source is enabled
    // again.
    Stop();
    GetGameObject().GetRuntime().Module<AudioSystem>().Remove(*this);
}

}  // namespace engine
