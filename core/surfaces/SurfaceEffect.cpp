/*
 * Gives one game object a sound source and a set of particle systems, then replays both together
 * on demand. Init has to come before Play, which otherwise logs an error and plays nothing. The
 * source and the particle systems are held by handle, and Play skips those that no longer resolve.
 */
#include "core/surfaces/SurfaceEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrel {

void SurfaceEffect::Init(const SoundPlayer& sound, const engine::TemplateRef& visualEffect, bool spatialize) {
    if (m_Initialized) return;
    m_Audio = sound;
    auto& source = GetGameObject().AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetSpatialBlend(1.0f);
    m_AudioSource = &source;
    m_Spatialize = spatialize;
    if (visualEffect) {
        engine::Instantiate(*visualEffect, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
    }
    // Comes after the visual is instantiated, because the search finds just the children present
    // at this moment.
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        m_Particles.emplace_back(particles);
    }
    m_Initialized = true;
}

void SurfaceEffect::Play(float volume) {
    if (!m_Initialized) {
        engine::Log::Error("SurfaceEffect on '{}': played before it was set up", Name());
        return;
    }
    if (engine::AudioSource* source = m_AudioSource.Get()) m_Audio.PlayOn(source, volume);
    for (const auto& particles : m_Particles) {
        if (particles) particles->Play();
    }
}

}  // namespace Kestrel
