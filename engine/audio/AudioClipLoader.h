// Reads audio files into clips. WAV is read with SDL2's own reader and OGG
// Vorbis with stb_vorbis (already part of the build); neither opens an audio
// device, so loading works the same headless and in a window.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClipLoadResult {
    AudioClipRef clip;  // null on failure
    std::string error;  // why it failed; empty on success
    bool Ok() const { return clip != nullptr; }
};

// The format is chosen by the extension (.wav or .ogg, any case); the clip is
// named after the file's stem.
AudioClipLoadResult LoadAudioClip(const std::string& path);

}  // namespace engine
