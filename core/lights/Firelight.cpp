/*
 * Drives one light through two writers that take turns: ToggleRoutine ramps intensity and range
 * toward their targets, and Update adds the flicker. m_Toggling keeps Update off the light while a
 * ramp runs, and m_IsOn keeps it off after switching off.
 */
#include "core/lights/Firelight.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace Kestrel {

void Firelight::Awake() {
    m_Light = GetComponent<engine::Light>();
    if (!m_Light) {
        engine::Log::Error("Firelight on '{}': no light on the object", Name());
        SetEnabled(false);
    }
}

void Firelight::Toggle(bool on) {
    m_IsOn = on;
    // The earlier ramp is stopped first, or two routines with different targets would pull on the
    // same light.
    StopRoutine(m_Routine);
    m_Routine = StartRoutine(ToggleRoutine(on));
}

engine::Routine Firelight::ToggleRoutine(bool on) {
    m_Toggling = true;
    const float targetIntensity = on ? m_Settings.LightIntensity : 0.0f;
    const float targetRange = on ? m_Settings.LightRange : 0.0f;
    // Written as a negated comparison so that a NaN duration also switches at once instead of
    // reaching the division below.
    if (!(m_Settings.ToggleDuration > 0.0f)) {
        if (engine::Light* light = m_Light.Get()) {
            light->SetIntensity(targetIntensity);
            light->SetRange(targetRange);
        }
        m_Toggling = false;
        co_return;
    }
    const float end = engine::Time::Now() + m_Settings.ToggleDuration;
    while (engine::Time::Now() < end) {
        // Fetched again on each pass, because the light may be destroyed while the routine waits
        // for the next frame.
        engine::Light* light = m_Light.Get();
        if (light == nullptr) break;
        // The range moves at the intensity's rate, as the content was tuned with.
        const float step = engine::Time::DeltaTime() * m_Settings.LightIntensity / m_Settings.ToggleDuration;
        light->SetIntensity(engine::Mathf::MoveTowards(light->Intensity(), targetIntensity, step));
        light->SetRange(engine::Mathf::MoveTowards(light->Range(), targetRange, step));
        co_await engine::NextFrame{};
    }
    m_Toggling = false;
}

void Firelight::Update() {
    if (m_Toggling || !m_IsOn) return;
    engine::Light* light = m_Light.Get();
    if (light == nullptr) return;
    const float now = engine::Time::Now();
    // The noise is added on top of the set intensity: with the default settings a sample of 0.5
    // gives 1.0 + 0.5 = 1.5.
    const float flicker = engine::Mathf::PerlinNoise(now, now + 3.0f) * m_Settings.IntensityNoise;
    light->SetIntensity(m_Settings.LightIntensity + flicker);
}

}  // namespace Kestrel
