/*
 * Makes a new material or sound on each call, so two calls with the same name share neither.
 */
#include "content/equipment/ModelParts.h"

namespace Kestrel::Content {

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

DelayedSound SoundAt(const engine::AudioClipRef& clip, float delay, engine::Vector2 volume) {
    DelayedSound sound;
    sound.Sound.SetClips({clip});
    sound.Sound.SetVolumeRange(volume);
    // Both ends are equal, so the delay is exact rather than random.
    sound.DelayRange = {delay, delay};
    return sound;
}

}  // namespace Kestrel::Content
