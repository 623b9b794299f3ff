/*
 * Keeps a control's registration with the InputSystem in step with its enabled state and its name.
 * Enabling registers it, disabling unregisters it, and a rename while enabled does both around the
 * change.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void OnScreenControl::SetControlName(std::string name) {
    const bool registered = IsActiveAndEnabled();
    auto* input = GetGameObject().GetRuntime().FindModule<InputSystem>();
    // Unregistering comes before the name changes, so the control is never registered while its
    // name is being replaced.
    if (registered && input) input->UnregisterControl(*this);
    m_ControlName = std::move(name);
    if (registered) GetGameObject().GetRuntime().Module<InputSystem>().RegisterControl(*this);
}

RectTransform* OnScreenControl::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool OnScreenControl::IsInteractable() const { return CanvasGroup::EffectOn(GetGameObject()).interactable; }

void OnScreenControl::Awake() { RequireRectTransform(*this); }

void OnScreenControl::OnEnable() { GetGameObject().GetRuntime().Module<InputSystem>().RegisterControl(*this); }

void OnScreenControl::OnDisable() {
    // Looks the module up with a null check, so a control disabled when there is no InputSystem
    // just skips this.
    if (auto* input = GetGameObject().GetRuntime().FindModule<InputSystem>()) input->UnregisterControl(*this);
}

}  // namespace engine
