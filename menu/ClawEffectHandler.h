// The claw-scratch overlay shown when a zombie strikes: each time its object
// is switched on, the scratch fills in quickly, fades out, and the object
// switches itself off again, left ready (empty, opaque) for the next strike.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Kestrel {

class ClawEffectHandler final : public engine::Behaviour {
public:
    struct ClawSettings {
        float fillDuration = 0.1f;   // seconds to fill in, quadratic ease-out
        float fadeDuration = 0.65f;  // seconds to fade out, quadratic ease-out
    };

    engine::Handle<engine::Image> ClawImage;

    ClawSettings& Settings() { return m_Settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade();
    void Finish();
    // Empty and fully opaque: the state each strike starts from.
    void ResetImage();

    ClawSettings m_Settings;
    engine::TweenHandle m_Tween;
    bool m_ReportedMissingImage = false;
};

}  // namespace Kestrel
