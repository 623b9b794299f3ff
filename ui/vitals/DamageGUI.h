// The damage display: a blood overlay that rises with every hit (at least to
// its minimum alpha, more for a heavy hit) and fades out again, and an arrow
// on a circle about the screen centre that points toward where the hit came
// from while it fades. Healing shows neither; the lethal hit points the
// arrow but raises no blood.
#pragma once

#include "core/vitals/HealthEventData.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Kestrel::UserInterface {

class DamageGUI final : public HudDisplayer {
public:
    static constexpr const char* NoImageError = "Damage display on '{}': a fader has no image to fade";

    // Fades one image in to a target alpha, holds it, and fades it out.
    class ImageFader {
    public:
        engine::Handle<engine::Image> Image;
        float MinAlpha = 0.4f;
        float FadeInSpeed = 25.0f;
        float FadeOutSpeed = 0.3f;
        float FadeOutPause = 0.5f;

        // True while its routine runs (a restart keeps it true).
        bool Fading() const { return m_Fading; }
        void Fade(engine::Behaviour& host, float alpha);

    private:
        engine::Routine FadeRoutine(float target);

        bool m_Fading = false;
        engine::RoutineHandle m_Routine;
    };

    struct Settings {
        ImageFader BloodScreenFader;
        engine::Handle<engine::RectTransform> DamageIndicator;
        ImageFader DamageIndicatorFader;
        // Radius of the arrow's circle about the centre, in canvas units.
        int DamageIndicatorDistance = 128;
    };

    DamageGUI() = default;
    explicit DamageGUI(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void OnHealthChanged(HealthEventData data);

    // The arrow's angle for a look direction and a direction to the hit,
    // counter-clockwise degrees from straight up (a hit from the left is +90).
    static float IndicatorAngle(engine::Vector3 look, engine::Vector3 toHit);
    Settings& GetSettings() { return m_Settings; }

protected:
    void Update() override;

private:
    Settings m_Settings;
    engine::Vector3 m_LastHitPoint;
};

}  // namespace Kestrel::UserInterface
