#include "core/audio/EffectAudio.h"

#include <map>

#include "engine/core/Transform.h"

namespace Kestrel {

namespace {
// Shared by every EffectAudio for the whole run. It holds copies, so a
// sound stays playable after the component that registered it is gone.
std::map<std::string, SoundPlayer>& Registry() {
    static std::map<std::string, SoundPlayer> registry;
    return registry;
}
}  // namespace

void EffectAudio::Awake() { Registry().try_emplace(m_Settings.EffectName, m_Settings.Sound); }

void EffectAudio::Play(float volume) {
    const auto found = Registry().find(m_Settings.EffectName);
    if (found == Registry().end()) return;
    found->second.PlayAtPosition(SelectionMethod::RandomExcludeLast, GetTransform().Position(), volume);
}

const SoundPlayer* EffectAudio::Registered(const std::string& name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace Kestrel
