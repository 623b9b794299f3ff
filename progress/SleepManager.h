// Keeps the screen awake for the whole run: a second after it starts, the
// screen is set never to dim or sleep, and when the run ends the system's own
// sleep setting is given back. Scene-spanning (PersistentInstance).
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class SleepManager final : public engine::Behaviour {
public:
    // Seconds (game clock) between start and keeping the screen awake.
    static constexpr float SettingsDelay = 1.0f;

    static SleepManager* Instance();

    void SetScreenSettings();

protected:
    void Awake() override;
    void Start() override;
    // The run's end: the engine has no separate quit callback, and the
    // instance is only ever destroyed when its runtime shuts down.
    void OnDestroy() override;

private:
    bool m_IsCopy = false;
};

}  // namespace Kestrel
