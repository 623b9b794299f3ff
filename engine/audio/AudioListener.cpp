/*
 * Links listener components to the AudioSystem module. The static calls go to the current runtime
 * and fall back to harmless defaults without one, while enabling and disabling register with the
 * runtime that owns the object.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

float AudioListener::Volume() { return Runtime::HasCurrent() ? Runtime::Current().Module<AudioSystem>().Volume() : 1.0f; }

void AudioListener::SetVolume(float volume) {
    if (Runtime::HasCurrent()) Runtime::Current().Module<AudioSystem>().SetVolume(volume);
}

AudioListener* AudioListener::Active() {
    if (!Runtime::HasCurrent()) return nullptr;
    return Runtime::Current().Module<AudioSystem>().ActiveListener();
}

void AudioListener::OnEnable() { GetGameObject().GetRuntime().Module<AudioSystem>().Add(*this); }

void AudioListener::OnDisable() { GetGameObject().GetRuntime().Module<AudioSystem>().Remove(*this); }

}  // namespace engine
