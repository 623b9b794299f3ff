// The generated sounds of a holster gun: its shot (a noise burst over a
// low tone, pitched by the gun), the tail after a string, the dry click,
// the reload's clicks and slides, the aim rustle, equip and unequip, a
// falling shell and the fire-mode switch.
#pragma once

#include <vector>

#include "content/equipment/GunCatalog.h"
#include "engine/audio/AudioClip.h"

namespace Kestrel::Content {

struct GunSoundClips {
    std::vector<engine::AudioClipRef> Fire;
    engine::AudioClipRef Tail;
    engine::AudioClipRef DryFire;
    // Magazine out, magazine in, slide; or, round by round: open, shell, close.
    engine::AudioClipRef ReloadOut;
    engine::AudioClipRef ReloadIn;
    engine::AudioClipRef ReloadClose;
    engine::AudioClipRef Aim;
    engine::AudioClipRef Equip;
    engine::AudioClipRef Unequip;
    engine::AudioClipRef Shell;
    engine::AudioClipRef FireModeChange;
};

GunSoundClips MakeGunSounds(const GunSpec& gun, int gunIndex);

}  // namespace Kestrel::Content
