// A panel that opens and closes by scaling its object: PlayOpenClose animates
// from the state it is in to the other one. The open state flips when the
// animation starts, so asking twice in a row turns the panel back.
#pragma once

#include "core/easing/EasingType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace Kestrel {

class PanelTween final : public engine::Behaviour {
public:
    struct PanelTweenSettings {
        float duration = 0.3f;
        EasingType openEase = EasingType::BackEaseOut;
        EasingType closeEase = EasingType::QuadraticEaseIn;
        engine::Vector3 openScale = engine::Vector3::One();
        engine::Vector3 closedScale = engine::Vector3::Zero();
    };

    PanelTweenSettings& Settings() { return m_Settings; }

    bool IsOpen() const { return m_Open; }
    // Sets the state the next animation starts from; moves nothing.
    void SetOpen(bool open) { m_Open = open; }
    // Animates open when closed, closed when open.
    void PlayOpenClose();
    bool IsPlaying() const { return m_Tween.IsPlaying(); }

private:
    PanelTweenSettings m_Settings;
    bool m_Open = false;
    engine::TweenHandle m_Tween;
};

}  // namespace Kestrel
