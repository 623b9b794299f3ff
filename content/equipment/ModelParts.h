// Small pieces every first-person model of the content is dressed with: a
// flat-coloured material and a sound played a set time after its cue.
#pragma once

#include <memory>
#include <string>

#include "core/audio/DelayedSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace Kestrel::Content {

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color);

// Plays `clip` `delay` seconds after its cue, at a volume drawn from `volume`.
DelayedSound SoundAt(const engine::AudioClipRef& clip, float delay, engine::Vector2 volume = {0.6f, 0.8f});

}  // namespace Kestrel::Content
