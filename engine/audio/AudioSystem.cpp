/*
 * Runs the sound of one runtime. Sources and listeners register here while enabled and are held by
 * handles, so an entry whose object has gone reads as null and is skipped or removed. OnDraw does
 * the work of a frame in a fixed order: advance the sources, clear finished temporaries, build the
 * mix, submit it. A backend is in place from construction on, so OnDraw uses it without a check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioBackendHeadless.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Drops dead handles and an earlier entry of the same item before appending, so an item is listed
// once and the latest added is last.
template <typename T>
void Insert(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.Get() == &item; });
    list.emplace_back(&item);
}

template <typename T>
void Erase(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.Get() == &item; });
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime)
    : m_Runtime(runtime), m_Backend(std::make_unique<AudioBackendHeadless>()) {}

AudioSystem::~AudioSystem() {
    // Close can run here after OnShutdown has already called it, so backends must accept a second
    // call.
    if (m_Backend) m_Backend->Close();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null means going back to the headless backend, which keeps m_Backend set.
    if (!backend) backend = std::make_unique<AudioBackendHeadless>();
    if (m_Backend) m_Backend->Close();
    m_Backend = std::move(backend);
}

void AudioSystem::SetVolume(float volume) { m_Volume = Mathf::Clamp01(volume); }

void AudioSystem::Add(AudioSource& source) { Insert(m_Sources, source); }

void AudioSystem::Remove(AudioSource& source) { Erase(m_Sources, source); }

void AudioSystem::Add(AudioListener& listener) {
    Insert(m_Listeners, listener);
    // The flag is not reset, so the warning appears once in the life of this system.
    if (m_Listeners.size() > 1 && !m_WarnedListeners) {
        Log::Warning("Audio: {} listeners are enabled; '{}' (the latest) is heard", m_Listeners.size(), listener.Name());
        m_WarnedListeners = true;
    }
}

void AudioSystem::Remove(AudioListener& listener) { Erase(m_Listeners, listener); }

void AudioSystem::AddTemporary(AudioSource& source) { Insert(m_Temporaries, source); }

std::vector<AudioSource*> AudioSystem::Sources() const {
    std::vector<AudioSource*> live;
    for (const auto& h : m_Sources) {
        if (AudioSource* source = h.Get()) live.push_back(source);
    }
    return live;
}

AudioListener* AudioSystem::ActiveListener() const {
    // Searches from the back because the latest enabled listener is at the end.
    for (auto it = m_Listeners.rbegin(); it != m_Listeners.rend(); ++it) {
        if (AudioListener* listener = it->Get()) return listener;
    }
    return nullptr;
}

void AudioSystem::OnDraw() {
    const Clock& clock = m_Runtime.GetClock();
    // These pointers are used again for CollectVoices after the Destroy call below, so this relies
    // on destroyed objects staying alive until OnDraw is done.
    const std::vector<AudioSource*> sources = Sources();
    for (AudioSource* source : sources) source->Advance(clock.unscaledDeltaTime, clock.frameCount);

    // Comes after Advance so that a sound ending in this frame is cleaned up in the same frame.
    std::erase_if(m_Temporaries, [](const Handle<AudioSource>& h) {
        AudioSource* source = h.Get();
        if (source == nullptr) return true;
        if (source->IsPlaying()) return false;
        Destroy(source->GetGameObject());
        return true;
    });

    AudioMixFrame mix;
    mix.frameNumber = clock.frameCount;
    mix.unscaledDeltaTime = clock.unscaledDeltaTime;
    // Without a listener the voices are still submitted; the mixer then moves their cursors on
    // silently.
    if (const AudioListener* listener = ActiveListener()) {
        mix.listener.present = true;
        mix.listener.position = listener->GetTransform().Position();
        mix.listener.rotation = listener->GetTransform().Rotation();
    }
    mix.listener.volume = m_Volume;
    for (const AudioSource* source : sources) source->CollectVoices(mix.voices);
    // Stored before submitting, so LastMix returns the very frame the backend received.
    m_Mix = std::move(mix);
    m_Backend->Submit(m_Mix);
}

void AudioSystem::OnShutdown() {
    if (m_Backend) m_Backend->Close();
}

}  // namespace engine
