/*
 * Computes one intensity, range and colour per frame and writes them to all the child lights found
 * in Awake. Play and Stop only set state; Update does the work in a fixed order: pulse, noise,
 * fade, then the write to the lights. m_FadeWeight scales the intensity alone. m_Playing covers
 * the time up to Stop or the end of a single pulse, while m_LightsEnabled lasts through the
 * fade-out, so the lights keep being updated until they are dark.
 */
#include "core/lights/LightEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {
// Guards the pulse phase against a zero duration.
constexpr float kMinPulseDuration = 0.001f;

// Moves the weight toward `target` over `seconds`; 0 seconds or less lands at once.
float FadeStep(float weight, float target, float dt, float seconds) {
    if (!(seconds > 0.0f)) return target;
    // The step is the share of the full 0 to 1 span that this frame covers: 0.02 s of a 0.5 s fade
    // moves the weight by 0.04.
    return engine::Mathf::MoveTowards(weight, target, dt / seconds);
}
}  // namespace

void LightEffect::Awake() {
    for (engine::Light* light : GetComponentsInChildren<engine::Light>(true)) m_Lights.emplace_back(light);
    SwitchLights(false);
    // A Play call made before Awake has already set its own state, which must not be overwritten
    // here.
    if (m_Settings.PlayOnAwake && !m_Playing) {
        m_Pulsing = true;
        m_Playing = true;
        m_FadingIn = true;
        m_PulseTime = 0.0f;
        m_FadeWeight = 0.0f;
    }
}

void LightEffect::Play(bool fadeIn) {
    if (m_Playing) return;
    m_FadingIn = fadeIn;
    m_Pulsing = true;
    m_Playing = true;
    m_PulseTime = 0.0f;
    m_FadeWeight = fadeIn ? 0.0f : 1.0f;
}

void LightEffect::Stop(bool fadeOut) {
    m_Pulsing = false;
    m_FadingOut = fadeOut;
    m_Playing = false;
    // A fade-in still running finishes first (the fade-out follows it), and
    // without a fade-out it climbs back to full from 0: the effect's design.
    if (!fadeOut) m_FadeWeight = 0.0f;
}

void LightEffect::Update() {
    const float dt = engine::Time::DeltaTime();
    // These start from the settings each frame, so pulse and noise offsets never build up from one
    // frame to the next.
    float intensity = m_Settings.Intensity;
    float range = m_Settings.Range;
    engine::Color color = m_Settings.Color;

    if (m_Playing) {
        StepPulse(dt, intensity, range, color);
        // StepPulse clears m_Pulsing when a single pulse has run out. With the pulse disabled it
        // returns early and leaves the flag set, which is what keeps a steady light on.
        if (!m_Pulsing) {
            m_FadingOut = true;
            m_Playing = false;
        }
    }

    if (m_LightsEnabled && m_Settings.Noise.Enabled) {
        const float n =
            engine::Mathf::PerlinNoise(engine::Time::Now() * m_Settings.Noise.Speed, 0.0f) * m_Settings.Noise.Intensity;
        range += n * m_Settings.Range;
        intensity += m_Settings.Intensity * n;
    }

    // Runs before the write so that the new weight counts this frame. When it ends a fade-out it
    // also clears m_LightsEnabled, and the write below is then skipped unless a play is running.
    StepFade(dt);

    if (m_LightsEnabled) {
        ApplyToLights(intensity * m_FadeWeight, range, color);
    } else if (m_Playing) {
        SwitchLights(true);
        ApplyToLights(intensity * m_FadeWeight, range, color);
    }
}

void LightEffect::StepPulse(float dt, float& intensity, float& range, engine::Color& color) {
    const PulseSettings& pulse = m_Settings.Pulse;
    if (!pulse.Enabled || !m_Pulsing) return;
    // Rises from 0 to 1 at half the duration and falls back to 0.
    const float phase = m_PulseTime / std::max(pulse.Duration, kMinPulseDuration) * 2.0f - 0.5f;
    const float p = (std::sin(phase * engine::Mathf::Pi) + 1.0f) / 2.0f;
    color = engine::Color::Lerp(m_Settings.Color, pulse.Color, engine::Mathf::Clamp01(p * pulse.ColorWeight));
    // With an intensity of 3 and an amplitude of 2, a quarter of the way through p is 0.5 and the
    // result is 3 + 3 * 0.5 * 2 = 6, before noise and fade.
    intensity += m_Settings.Intensity * p * pulse.IntensityAmplitude;
    range += p * m_Settings.Range * pulse.RangeAmplitude;
    m_PulseTime += dt;
    if (m_PulseTime > pulse.Duration) {
        // A looping pulse restarts from exactly 0; any time past the duration is dropped.
        m_PulseTime = 0.0f;
        if (pulse.Mode == PulseMode::Once) m_Pulsing = false;
    }
}

void LightEffect::StepFade(float dt) {
    if (m_FadingIn) {
        m_FadeWeight = FadeStep(m_FadeWeight, 1.0f, dt, m_Settings.FadeInTime);
        if (m_FadeWeight >= 1.0f) m_FadingIn = false;
    } else if (m_FadingOut) {
        m_FadeWeight = FadeStep(m_FadeWeight, 0.0f, dt, m_Settings.FadeOutTime);
        if (m_FadeWeight <= 0.0f) {
            SwitchLights(false);
            for (const auto& light : m_Lights) {
                if (light) light->SetIntensity(0.0f);
            }
            m_FadingOut = false;
        }
    }
}

void LightEffect::SwitchLights(bool on) {
    m_LightsEnabled = on;
    for (const auto& light : m_Lights) {
        if (light) light->SetEnabled(on);
    }
}

void LightEffect::ApplyToLights(float intensity, float range, engine::Color color) {
    for (const auto& light : m_Lights) {
        if (!light) continue;
        light->SetIntensity(intensity);
        light->SetRange(range);
        light->SetColor(color);
    }
}

}  // namespace Kestrel
