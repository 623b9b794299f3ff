// The settings record behind every sound of the game: a list of clips, a
// volume range and a pitch range. Each play picks a clip by a selection
// method and draws a volume (and, on a given source, a pitch). It is a plain
// value: copying it copies the clips and the last pick.
#pragma once

#include <vector>

#include "core/audio/AudioClipList.h"
#include "core/lists/SelectionMethod.h"
#include "engine/math/Vector.h"

namespace engine {
class AudioSource;
}

namespace Kestrel {

class SoundPlayer {
public:
    SoundPlayer() = default;
    explicit SoundPlayer(std::vector<engine::AudioClipRef> clips) { m_Clips.SetList(std::move(clips)); }

    // Plays a clip once on `source` (on top of what it plays), with a drawn
    // volume and a new drawn pitch. Nothing without a source or clips.
    void Play(SelectionMethod method, engine::AudioSource* source, float volumeFactor);
    // Plays a clip once at a world point; the pitch is left alone.
    void PlayAtPosition(SelectionMethod method, engine::Vector3 position, float volumeFactor);
    // Plays a clip on the scene's two-dimensional source (AudioUtils).
    void Play2D(SelectionMethod method, float volumeFactor);
    // Play with RandomExcludeLast.
    void PlayOn(engine::AudioSource* source, float volumeFactor);

    AudioClipList& Clips() { return m_Clips; }
    const AudioClipList& Clips() const { return m_Clips; }
    void SetClips(std::vector<engine::AudioClipRef> clips) { m_Clips.SetList(std::move(clips)); }

    engine::Vector2 VolumeRange() const { return m_VolumeRange; }
    void SetVolumeRange(engine::Vector2 range) { m_VolumeRange = range; }
    engine::Vector2 PitchRange() const { return m_PitchRange; }
    void SetPitchRange(engine::Vector2 range) { m_PitchRange = range; }
    float VolumeMultiplier() const { return m_VolumeMultiplier; }
    void SetVolumeMultiplier(float multiplier) { m_VolumeMultiplier = multiplier; }
    // Index of the clip chosen last, -1 before the first play.
    int LastIndex() const { return m_LastIndex; }

private:
    // A clip by the method; updates m_LastIndex.
    engine::AudioClipRef SelectClip(SelectionMethod method);
    float DrawVolume(float volumeFactor) const;

    AudioClipList m_Clips;
    engine::Vector2 m_VolumeRange{0.5f, 0.75f};
    engine::Vector2 m_PitchRange{0.9f, 1.1f};
    float m_VolumeMultiplier = 1.0f;
    int m_LastIndex = -1;
};

}  // namespace Kestrel
