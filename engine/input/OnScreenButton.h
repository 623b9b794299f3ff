// An on-screen button ("Shoot", "Reload", "Jump"): runs its bound operations
// when a finger goes down on it, lifts, or taps it, and reports whether any
// finger holds it, for controls read every frame (automatic fire). A finger
// that slides off keeps holding it until it lifts. Presses are ignored while
// a canvas group above is not interactable.
#pragma once

#include <set>
#include <string>

#include "engine/events/SceneEvent.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class OnScreenButton final : public OnScreenControl,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
public:
    OnScreenButton() = default;
    explicit OnScreenButton(std::string name) : OnScreenControl(std::move(name)) {}

    bool IsHeld() const { return !m_Fingers.empty(); }
    SceneEvent<>& Pressed() { return m_Pressed; }
    SceneEvent<>& Released() { return m_Released; }
    SceneEvent<>& Clicked() { return m_Clicked; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    // Pointers holding it; it is pressed by the first and released by the last.
    std::set<int> m_Fingers;
    SceneEvent<> m_Pressed;
    SceneEvent<> m_Released;
    SceneEvent<> m_Clicked;
};

}  // namespace engine
