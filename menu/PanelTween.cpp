#include "menu/PanelTween.h"

#include "core/easing/EasingFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Kestrel {

void PanelTween::PlayOpenClose() {
    m_Open = !m_Open;
    const engine::Vector3 from = m_Open ? m_Settings.closedScale : m_Settings.openScale;
    const engine::Vector3 to = m_Open ? m_Settings.openScale : m_Settings.closedScale;
    const EasingType ease = m_Open ? m_Settings.openEase : m_Settings.closeEase;

    m_Tween.Kill();
    // Tweens take their first step next frame; starting from `from` now keeps
    // the panel from showing its old state for that frame.
    GetGameObject().GetTransform().SetLocalScale(from);
    engine::Handle<engine::GameObject> panel(&GetGameObject());
    m_Tween = engine::TweenVector3(from, to, m_Settings.duration,
                                   [panel](engine::Vector3 scale) {
                                       if (engine::GameObject* object = panel.Get()) {
                                           object->GetTransform().SetLocalScale(scale);
                                       }
                                   })
                  .SetEase([ease](float t) { return EasingFunctions::Evaluate(t, ease); })
                  .SetTarget(GetGameObject());
}

}  // namespace Kestrel
