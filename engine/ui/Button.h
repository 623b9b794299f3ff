// A button: a selectable that runs its click listeners when a pointer is
// pressed and released over it, and reports the press and the release.
// A button that is not interactable swallows the pointer and does nothing.
#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    SceneEvent<>& Clicked() { return m_Clicked; }
    SceneEvent<>& Pressed() { return m_Pressed; }
    SceneEvent<>& Released() { return m_Released; }

    // Clicks it from code (a back key, a tutorial), when interactable.
    void Click();

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    SceneEvent<> m_Clicked;
    SceneEvent<> m_Pressed;
    SceneEvent<> m_Released;
    bool m_Down = false;
};

}  // namespace engine
