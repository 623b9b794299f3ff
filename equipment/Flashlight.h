// A held flashlight: each use clicks the switch (its animation and sound)
// and, once the switch has moved, turns its light on or off. A use within
// the switch's duration of the last one is refused.
#pragma once

#include "core/audio/DelayedSound.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "equipment/EquipmentItem.h"

namespace Kestrel {

class LightEffect;

class Flashlight : public EquipmentItem {
public:
    struct FlashlightSettings {
        // None still toggles the flag, the animation and the sound.
        engine::Handle<LightEffect> Light;
        bool LightFadeIn = false;
        float SwitchDuration = 0.5f;
        float AnimSwitchSpeed = 1.0f;
    };

    struct FlashlightAudioSettings {
        DelayedSound SwitchOnClip;
        DelayedSound SwitchOffClip;
    };

    Flashlight() = default;

    bool TryUseOnce(engine::Camera* camera) override;

    FlashlightSettings& Settings() { return m_FlashlightSettings; }
    FlashlightAudioSettings& Audio() { return m_FlashlightAudio; }
    bool LightOn() const { return m_LightOn; }
    // Hands the settings to the animator and the use threshold again, after they changed.
    void ApplySettings();

protected:
    void Start() override;

private:
    engine::Routine SwitchRoutine();

    FlashlightSettings m_FlashlightSettings;
    FlashlightAudioSettings m_FlashlightAudio;
    bool m_LightOn = false;
    // The switch's duration as it was when the settings were applied.
    engine::WaitForSeconds m_SwitchWait{0.5f};
};

}  // namespace Kestrel
