// The scene's sound helper: the one two-dimensional source that plays every
// flat one-shot (interface clicks, pickups), a factory for audio sources and
// volume fades that move a source's volume toward a target over frames.
//
// The global listener volume (engine::AudioListener::Volume) is not handled
// here: the player's vitals lower it after an explosion and pull it back to
// 1 every frame, and the in-level interface handler eases it toward the time
// scale after every frame (silence while paused).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/entity/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Kestrel {

class AudioUtils : public Singleton<AudioUtils> {
public:
    AudioUtils() = default;

    // Plays `clip` once on the two-dimensional source; nothing when none is set.
    void Play2D(const engine::AudioClipRef& clip, float volume);

    // A new object `name` under `parent` at `localPosition` carrying an audio
    // source with that volume, flat (spatial blend 0) when `twoDimensional`,
    // else fully placed in the world (1), and that minimum distance.
    static engine::AudioSource* CreateAudioSource(const std::string& name, engine::Transform* parent,
                                                  engine::Vector3 localPosition, bool twoDimensional, float volume,
                                                  float minDistance);

    // Moves the source's volume toward `target` by at most speed x frame time
    // per frame, replacing a fade already running on that source. The fade
    // ends exactly at the target, and a fade to 0 stops the source. A speed
    // of 0 or less (or an infinite one) sets the target at once.
    void FadeVolume(engine::AudioSource& source, float target, float speed);
    bool IsFading(const engine::AudioSource& source) const;

    engine::AudioSource* TwoDimensionalSource() const { return m_2DAudioSource.Get(); }
    void SetTwoDimensionalSource(engine::AudioSource* source);

private:
    engine::Routine Fade(engine::Handle<engine::AudioSource> source, std::uint64_t key, float target, float speed);

    // By the source's instance id; an entry lives while its fade runs.
    std::unordered_map<std::uint64_t, engine::RoutineHandle> m_Fades;
    engine::Handle<engine::AudioSource> m_2DAudioSource;
};

}  // namespace Kestrel
