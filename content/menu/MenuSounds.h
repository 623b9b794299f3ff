// The menu's sounds, made in code: a button click, a purchase chime, a
// refusal buzz and a reward jingle, played flat through one interface source.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Kestrel::Content::MenuSounds {

engine::AudioClipRef Click();
engine::AudioClipRef Purchase();
engine::AudioClipRef Refused();
engine::AudioClipRef Reward();

}  // namespace Kestrel::Content::MenuSounds
