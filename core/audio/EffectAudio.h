// Named sounds shared game-wide: each EffectAudio registers its sound under
// its effect name when created (the first registration of a name wins), and
// plays the registered sound of its name at its own position. The registry
// keeps its own copy of each sound, so a sound outlives the scene of the
// component that registered it; it lives for the whole run.
#pragma once

#include <string>

#include "core/audio/SoundPlayer.h"
#include "engine/core/Component.h"

namespace Kestrel {

class EffectAudio : public engine::Behaviour {
public:
    struct Settings {
        std::string EffectName;
        SoundPlayer Sound;
    };

    EffectAudio() = default;
    explicit EffectAudio(Settings settings) : m_Settings(std::move(settings)) {}

    // The registered sound of this effect's name plays at this object's
    // position (RandomExcludeLast); nothing when the name is not registered.
    void Play(float volume);

    const Settings& GetSettings() const { return m_Settings; }
    // Takes effect for registration only before Awake.
    Settings& MutableSettings() { return m_Settings; }

    // The registry's sound for `name`, or null.
    static const SoundPlayer* Registered(const std::string& name);

protected:
    void Awake() override;

private:
    Settings m_Settings;
};

}  // namespace Kestrel
