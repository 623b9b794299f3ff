// A flickering light that is switched on and off smoothly. Until Toggle is
// first called it leaves the light as the scene set it; while on and not
// toggling, the intensity flickers around its setting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Light;
}

namespace Kestrel {

class Firelight : public engine::Behaviour {
public:
    struct Settings {
        float ToggleDuration = 0.5f;
        float LightIntensity = 1.0f;
        float LightRange = 2.0f;
        float IntensityNoise = 1.0f;
    };

    Firelight() = default;
    explicit Firelight(Settings settings) : m_Settings(settings) {}

    // A toggle duration of 0 or less switches at once.
    void Toggle(bool on);
    bool IsOn() const { return m_IsOn; }
    bool IsToggling() const { return m_Toggling; }

    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ToggleRoutine(bool on);

    Settings m_Settings;
    engine::Handle<engine::Light> m_Light;
    engine::RoutineHandle m_Routine;
    bool m_Toggling = false;
    bool m_IsOn = false;
};

}  // namespace Kestrel
