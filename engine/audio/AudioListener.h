// The ears of the scene, usually on the main camera. One listener is active:
// the most recently enabled one (a warning is logged once if several are
// enabled together). Without a listener sounds still play their length but
// are not heard. The global volume scales everything that is heard.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;

    // The current runtime's global volume, 0..1 (1, and ignored, without a runtime).
    static float Volume();
    static void SetVolume(float volume);
    // The active listener of the current runtime, or null.
    static AudioListener* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
