// The component of a pooled surface effect object: a sound on an audio
// source of its own and the particle systems of its visual effect, set up
// once by Init (the pool's recipe calls it, so every copy is set up) and
// replayed on every hit.
#pragma once

#include <vector>

#include "core/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Kestrel {

class SurfaceEffect : public engine::Behaviour {
public:
    SurfaceEffect() = default;

    // Only the first call takes effect: adds a fully positioned audio source
    // and builds the visual template (if any) as a child.
    void Init(const SoundPlayer& sound, const engine::TemplateRef& visualEffect, bool spatialize);
    // The sound at `volume` (when it has clips) and every particle system.
    // Logged and ignored before Init.
    void Play(float volume);

    bool IsInitialized() const { return m_Initialized; }
    const SoundPlayer& Audio() const { return m_Audio; }
    engine::AudioSource* Source() const { return m_AudioSource.Get(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Whether the source was asked for the platform's spatialiser.
    bool IsSpatialized() const { return m_Spatialize; }

private:
    SoundPlayer m_Audio;
    std::vector<engine::Handle<engine::ParticleSystem>> m_Particles;
    engine::Handle<engine::AudioSource> m_AudioSource;
    bool m_Initialized = false;
    // The engine's sources have no spatialiser switch; kept for a backend that does.
    bool m_Spatialize = false;
};

}  // namespace Kestrel
