// An on-screen control: an interface component a finger works (a fire button,
// a look area), registered with the InputSystem by name while enabled so that
// game code and scripted input can find it. The name defaults to the object's.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class OnScreenControl : public Behaviour {
public:
    const std::string& ControlName() const { return m_ControlName.empty() ? Name() : m_ControlName; }
    // Re-registers under the new name.
    void SetControlName(std::string name);
    RectTransform* GetRectTransform() const;
    // False while a canvas group above is not interactable.
    bool IsInteractable() const;

protected:
    OnScreenControl() = default;
    explicit OnScreenControl(std::string name) : m_ControlName(std::move(name)) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_ControlName;
};

}  // namespace engine
