// The SDL2 audio backend: mixes the voices on SDL's audio thread into the
// default output device (SDL_AUDIODRIVER=dummy gives a device without a sound
// card). Each frame's Submit swaps in the new voice list under a lock; the
// audio thread keeps its own cursors in between, so sound runs smoothly
// whatever the frame rate.
#pragma once

#include <SDL.h>

#include <mutex>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioBackendSdl final : public AudioBackend {
public:
    static constexpr int OutputRate = 48000;

    AudioBackendSdl();
    ~AudioBackendSdl() override;

    std::string_view Name() const override { return "sdl"; }
    bool Open() override;
    void Submit(const AudioMixFrame& frame) override;
    void Close() override;

    bool IsOpen() const { return m_Device != 0; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    std::mutex m_Mutex;
    AudioMixer m_Mixer;
    SDL_AudioDeviceID m_Device = 0;
    bool m_SubsystemStarted = false;
};

}  // namespace engine
