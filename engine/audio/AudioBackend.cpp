/*
 * Chooses the audio backend by name and returns it ready for use, with headless mixing as the
 * fallback for every other outcome, so the result is never null.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioBackendHeadless.h"
#include "engine/audio/sdl/AudioBackendSdl.h"
#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> MakeAudioBackend(std::string_view name) {
    if (name == "sdl") {
        auto sdl = std::make_unique<AudioBackendSdl>();
        // A device that fails to open is destroyed at the end of this block, before the headless
        // backend is made.
        if (sdl->Open()) return sdl;
        Log::Warning("Audio: falling back to headless mixing");
    } else if (name != "headless") {
        Log::Warning("Audio backend '{}' is not available; mixing headless", name);
    }
    return std::make_unique<AudioBackendHeadless>();
}

}  // namespace engine
