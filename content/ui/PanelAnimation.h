// The show, hide and refresh animations of the interface's panels: a panel
// grows from nothing into view (with a slight overshoot), shrinks away when
// hidden, and pulses once on a refresh. Hidden is scale 0, so a hidden panel
// draws nothing. Prompt panels (the weapon panel, the interaction prompts)
// follow a "Show" bool instead of triggers and add shot and fire-mode pulses.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace Kestrel::Content {

inline constexpr float PanelShowSeconds = 0.2f;
inline constexpr float PanelHideSeconds = 0.15f;
inline constexpr float PanelPulseSeconds = 0.12f;

// Triggers "Show", "Hide", "Refresh" and the four speed floats.
engine::AnimatorControllerRef PanelAnimatorController();
// Bool "Show", triggers "Shot" and "FireModeChanged".
engine::AnimatorControllerRef PromptAnimatorController();

// Texts draw at their own size whatever the scale, so a panel shrunk to
// nothing still fades its whole group out: the group's alpha follows the
// animated scale (after the animation has posed it).
class ScaleFade final : public engine::Behaviour {
public:
    explicit ScaleFade(engine::CanvasGroup& group);

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::CanvasGroup> m_Group;
};

}  // namespace Kestrel::Content
