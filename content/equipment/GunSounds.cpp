/*
 * Builds one gun's whole set of clips in code from noise, tones and clicks, taking length and
 * pitch of the shot from the spec. MakeGunSounds makes each clip under the gun's own name, and Mix
 * lays two of them over each other where a sound needs both a sharp and a sustained part. The gun
 * index feeds the noise seeds and the shell's pitch, so guns differ there even with equal specs.
 */
#include "content/equipment/GunSounds.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClipSynth.h"

namespace Kestrel::Content {
namespace {

namespace Synth = engine::AudioClipSynth;

// Two clips mixed sample by sample (the longer one's length), kept within -1..1.
engine::AudioClipRef Mix(std::string name, const engine::AudioClipRef& a, const engine::AudioClipRef& b) {
    const std::vector<float>& x = a->Samples();
    const std::vector<float>& y = b->Samples();
    std::vector<float> mixed(std::max(x.size(), y.size()), 0.0f);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // Past the end of the shorter clip its samples count as silence.
        const float sum = (i < x.size() ? x[i] : 0.0f) + (i < y.size() ? y[i] : 0.0f);
        // Samples of 0.8 and 0.5 add up to 1.3 and are stored as 1.
        mixed[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    // Takes the first clip's rate and one channel, so both inputs must be mono and share a sample
    // rate.
    return std::make_shared<engine::AudioClip>(std::move(name), a->SampleRate(), 1, std::move(mixed));
}

}  // namespace

GunSoundClips MakeGunSounds(const GunSpec& gun, int gunIndex) {
    const std::string prefix = gun.Name + " ";
    // Ten seeds per gun: index 2 starts at 120 and uses 120, 121, 125, 127 and 128, clear of index
    // 3 at 130.
    const auto seed = static_cast<std::uint32_t>(100 + gunIndex * 10);
    GunSoundClips clips;
    // Two takes of the shot, so a string does not repeat one clip.
    for (std::uint32_t take = 0; take < 2; ++take) {
        const std::string name = prefix + "Fire " + std::to_string(take + 1);
        // The takes differ only in the noise, through its seed; the tone gets the same numbers
        // both times.
        clips.Fire.push_back(Mix(name, Synth::Noise(name + " Crack", gun.FireLength, 0.8f, seed + take),
                                 Synth::Tone(name + " Body", gun.FireTone, gun.FireLength, 0.5f,
                                             Synth::Waveform::Sine, gun.FireTone * 0.4f)));
    }
    clips.Tail = Synth::Noise(prefix + "Tail", gun.FireLength * 3.0f, 0.2f, seed + 5);
    clips.DryFire = Synth::Click(prefix + "Dry Fire", 0.02f, 0.6f);
    clips.ReloadOut = Synth::Tone(prefix + "Reload Out", 900.0f, 0.05f, 0.4f, Synth::Waveform::Square, 500.0f);
    clips.ReloadIn = Synth::Tone(prefix + "Reload In", 600.0f, 0.06f, 0.5f, Synth::Waveform::Square, 1100.0f);
    clips.ReloadClose = Mix(prefix + "Reload Close", Synth::Click(prefix + "Close Click", 0.03f, 0.8f),
                            Synth::Noise(prefix + "Close Slide", 0.12f, 0.3f, seed + 7));
    clips.Aim = Synth::Noise(prefix + "Aim", 0.15f, 0.15f, seed + 8);
    clips.Equip = Synth::Tone(prefix + "Equip", 700.0f, 0.08f, 0.35f, Synth::Waveform::Saw, 1200.0f);
    clips.Unequip = Synth::Tone(prefix + "Unequip", 900.0f, 0.08f, 0.3f, Synth::Waveform::Saw, 500.0f);
    clips.Shell = Synth::Tone(prefix + "Shell", 2600.0f + 150.0f * static_cast<float>(gunIndex), 0.06f, 0.25f,
                              Synth::Waveform::Sine, 2200.0f);
    clips.FireModeChange = Synth::Click(prefix + "Fire Mode", 0.015f, 0.7f);
    return clips;
}

}  // namespace Kestrel::Content
