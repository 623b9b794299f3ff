// Fades, pulses and flickers a group of lights (muzzle flashes, a
// flashlight, fire). Off -> playing (fading in, pulsing, or steady) ->
// fading out -> off. A pulse in mode Once ends the play by itself; with the
// pulse disabled the light stays on steadily until Stop. Play while playing
// is ignored.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
}

namespace Kestrel {

class LightEffect : public engine::Behaviour {
public:
    enum class PulseMode { Once = 0, Loop = 1 };

    struct PulseSettings {
        bool Enabled = false;
        PulseMode Mode = PulseMode::Once;
        float Duration = 0.0f;
        engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
        float IntensityAmplitude = 0.0f;
        float RangeAmplitude = 0.0f;
        float ColorWeight = 0.0f;
    };

    struct NoiseSettings {
        bool Enabled = false;
        float Intensity = 0.05f;
        float Speed = 1.0f;
    };

    struct Settings {
        bool PlayOnAwake = false;
        float Intensity = 1.0f;
        float Range = 1.0f;
        // (255, 235, 4, 255).
        engine::Color Color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
        float FadeInTime = 0.5f;
        float FadeOutTime = 0.5f;
        PulseSettings Pulse;
        NoiseSettings Noise;
    };

    LightEffect() = default;
    explicit LightEffect(Settings settings) : m_Settings(settings) {}

    void Play(bool fadeIn);
    void Stop(bool fadeOut);
    bool IsPlaying() const { return m_Playing; }

    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }

    // Runtime state, for the components that watch the effect.
    bool LightsEnabled() const { return m_LightsEnabled; }
    float FadeWeight() const { return m_FadeWeight; }
    bool IsFadingIn() const { return m_FadingIn; }
    bool IsFadingOut() const { return m_FadingOut; }
    bool IsPulsing() const { return m_Pulsing; }
    int LightCount() const { return static_cast<int>(m_Lights.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    void StepPulse(float dt, float& intensity, float& range, engine::Color& color);
    void StepFade(float dt);
    void SwitchLights(bool on);
    void ApplyToLights(float intensity, float range, engine::Color color);

    Settings m_Settings;
    bool m_Playing = false;
    bool m_LightsEnabled = false;
    float m_FadeWeight = 0.0f;
    bool m_FadingIn = false;
    bool m_FadingOut = false;
    std::vector<engine::Handle<engine::Light>> m_Lights;
    bool m_Pulsing = false;
    float m_PulseTime = 0.0f;
};

}  // namespace Kestrel
