/*
 * Each function synthesises its clip on the first call and keeps it in a local static, so later
 * calls return the same clip without building it again.
 */
#include "content/menu/MenuSounds.h"

#include "engine/audio/AudioClipSynth.h"

namespace Kestrel::Content::MenuSounds {

using engine::AudioClipSynth::Waveform;

// The static is initialised once even if threads race here, and nothing is synthesised for a sound
// that is never asked for.
engine::AudioClipRef Click() {
    static const engine::AudioClipRef clip = engine::AudioClipSynth::Tone("MenuClick", 1400.0f, 0.04f, 0.35f,
                                                                         Waveform::Square, 900.0f);
    return clip;
}

engine::AudioClipRef Purchase() {
    static const engine::AudioClipRef clip =
        engine::AudioClipSynth::Tone("MenuPurchase", 880.0f, 0.25f, 0.4f, Waveform::Sine, 1760.0f);
    return clip;
}

engine::AudioClipRef Refused() {
    static const engine::AudioClipRef clip =
        engine::AudioClipSynth::Tone("MenuRefused", 180.0f, 0.3f, 0.4f, Waveform::Saw, 120.0f);
    return clip;
}

engine::AudioClipRef Reward() {
    static const engine::AudioClipRef clip =
        engine::AudioClipSynth::Tone("MenuReward", 660.0f, 0.45f, 0.45f, Waveform::Sine, 1320.0f);
    return clip;
}

}  // namespace Kestrel::Content::MenuSounds
