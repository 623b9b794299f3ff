/*
 * Plays the mix through an SDL output device. Submit hands voices to the mixer on the caller's
 * thread while SDL's audio thread pulls samples through Callback, so m_Mutex guards each use of
 * the mixer after construction. Open and Close track the subsystem and the device separately,
 * which lets Close undo a partial start and be called repeatedly.
 */
#include "engine/audio/sdl/AudioBackendSdl.h"

#include "engine/log/Log.h"

namespace engine {

AudioBackendSdl::AudioBackendSdl() : m_Mixer(OutputRate) {}

// The device must be closed before the members go, as the callback uses the mutex and the mixer.
AudioBackendSdl::~AudioBackendSdl() { Close(); }

bool AudioBackendSdl::Open() {
    if (m_Device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio: cannot start SDL audio: {}", SDL_GetError());
        return false;
    }
    // Set before the device is opened, so that Close also releases the subsystem when opening
    // fails.
    m_SubsystemStarted = true;
    SDL_AudioSpec want{};
    want.freq = OutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: short enough for gunshots, long enough not to starve
    want.callback = &AudioBackendSdl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: the mixer writes exactly this format.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_Device == 0) {
        Log::Error("Audio: cannot open an output device: {}", SDL_GetError());
        Close();
        return false;
    }
    Log::Info("Audio: mixing to '{}' at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
    // SDL opens devices paused; the callback does not run until this call.
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

void AudioBackendSdl::Submit(const AudioMixFrame& frame) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Mixer.SetVoices(frame.listener, frame.voices);
}

void AudioBackendSdl::Close() {
    if (m_Device != 0) {
        // Do not hold m_Mutex here: the callback takes it, and waiting for the callback would
        // deadlock.
        SDL_CloseAudioDevice(m_Device);  // waits for the callback to return
        m_Device = 0;
    }
    if (m_SubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_SubsystemStarted = false;
    }
}

void AudioBackendSdl::Callback(void* self, Uint8* stream, int bytes) {
    auto& backend = *static_cast<AudioBackendSdl*>(self);
    std::lock_guard<std::mutex> lock(backend.m_Mutex);
    // A stereo float frame is 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    backend.m_Mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
