// The sound state of a runtime: the enabled sources and listeners, the global
// volume and the backend. Once a frame, after LateUpdate, it advances every
// source on the unscaled clock, destroys the temporary objects of finished
// PlayClipAtPoint sounds, and hands the backend the listener and the voices
// still playing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"

namespace engine {

class Runtime;
class AudioSource;
class AudioListener;

class AudioSystem final : public RuntimeModule {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    // Starts with the headless backend. The given backend should be open.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *m_Backend; }

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);
    // Its object is destroyed once the source has stopped playing.
    void AddTemporary(AudioSource& source);

    std::vector<AudioSource*> Sources() const;
    AudioListener* ActiveListener() const;

    // A new id for one playback of one clip.
    std::uint64_t NextVoiceId() { return ++m_LastVoiceId; }
    // The frame most recently handed to the backend.
    const AudioMixFrame& LastMix() const { return m_Mix; }

    void OnDraw() override;
    void OnShutdown() override;

private:
    Runtime& m_Runtime;
    std::unique_ptr<AudioBackend> m_Backend;
    float m_Volume = 1.0f;
    std::vector<Handle<AudioSource>> m_Sources;
    std::vector<Handle<AudioListener>> m_Listeners;  // enable order; the last is active
    std::vector<Handle<AudioSource>> m_Temporaries;
    std::uint64_t m_LastVoiceId = 0;
    bool m_WarnedListeners = false;
    AudioMixFrame m_Mix;
};

}  // namespace engine
