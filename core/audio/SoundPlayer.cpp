/*
 * Turns a clip list and its volume and pitch ranges into one-shot sounds. Each play path stops
 * early on an empty list, picks a clip through SelectClip, which hands m_LastIndex to the
 * selection, and multiplies a random volume by the stored multiplier and the caller's factor. Play
 * also sets a drawn pitch on its source.
 */
#include "core/audio/SoundPlayer.h"

#include <span>

#include "core/audio/AudioUtils.h"
#include "core/lists/SelectionUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace Kestrel {

void SoundPlayer::Play(SelectionMethod method, engine::AudioSource* source, float volumeFactor) {
    if (source == nullptr || m_Clips.Count() == 0) return;
    // An index outside the list becomes the last one before the selection reads it: with 3 clips,
    // both -1 and a leftover 5 turn into 2.
    if (m_LastIndex < 0 || m_LastIndex >= m_Clips.Count()) m_LastIndex = m_Clips.Count() - 1;
    engine::AudioClipRef clip = SelectClip(method);
    // Volume before pitch: the draws come in this order.
    const float volume = DrawVolume(volumeFactor);
    source->SetPitch(engine::Random::Range(m_PitchRange.x, m_PitchRange.y));
    source->PlayOneShot(std::move(clip), volume);
}

void SoundPlayer::PlayAtPosition(SelectionMethod method, engine::Vector3 position, float volumeFactor) {
    if (m_Clips.Count() == 0) return;
    engine::AudioClipRef clip = SelectClip(method);
    engine::AudioSource::PlayClipAtPoint(std::move(clip), position, DrawVolume(volumeFactor));
}

void SoundPlayer::Play2D(SelectionMethod method, float volumeFactor) {
    if (m_Clips.Count() == 0) return;
    engine::AudioClipRef clip = SelectClip(method);
    const float volume = DrawVolume(volumeFactor);
    // The pick and the volume draw are already spent here, even when no AudioUtils instance exists
    // and nothing sounds.
    if (AudioUtils* utils = AudioUtils::Instance()) utils->Play2D(clip, volume);
}

void SoundPlayer::PlayOn(engine::AudioSource* source, float volumeFactor) {
    Play(SelectionMethod::RandomExcludeLast, source, volumeFactor);
}

engine::AudioClipRef SoundPlayer::SelectClip(SelectionMethod method) {
    std::span<engine::AudioClipRef> clips(m_Clips.begin(), m_Clips.end());
    return SelectionUtils::Select(clips, m_LastIndex, method);
}

float SoundPlayer::DrawVolume(float volumeFactor) const {
    return engine::Random::Range(m_VolumeRange.x, m_VolumeRange.y) * m_VolumeMultiplier * volumeFactor;
}

}  // namespace Kestrel
