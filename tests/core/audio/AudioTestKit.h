// Shared pieces of the sound tests: silent clips and a look at what the
// audio system handed its backend in the last frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Kestrel::testing {

// One second of silence at 1 kHz.
inline engine::AudioClipRef SilentClip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1000, 1, std::vector<float>(1000, 0.0f));
}

// The voices of `clip` in the frame last mixed.
inline std::vector<engine::AudioVoice> VoicesOf(engine::Runtime& runtime, const engine::AudioClipRef& clip) {
    std::vector<engine::AudioVoice> found;
    for (const auto& voice : runtime.Module<engine::AudioSystem>().LastMix().voices) {
        if (voice.clip == clip) found.push_back(voice);
    }
    return found;
}

}  // namespace Kestrel::testing
