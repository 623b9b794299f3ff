// A look area: a region of the screen (usually its right half) where a
// dragging finger turns the view. The finger's movement, in screen pixels
// times the sensitivity, feeds the look axes for the frame it happens in; a
// finger held still feeds nothing. One finger drives it at a time, from its
// first movement (no drag threshold).
#pragma once

#include <optional>
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class LookArea final : public OnScreenControl,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IInitializeDragHandler,
                       public IDragHandler {
public:
    LookArea() = default;
    explicit LookArea(std::string name) : OnScreenControl(std::move(name)) {}

    // Axis units per screen pixel.
    float Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
    void SetAxes(std::string horizontal, std::string vertical);
    bool IsTouched() const { return m_Finger.has_value(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    std::optional<int> m_Finger;
    float m_Sensitivity = 0.1f;
    std::string m_AxisX = "LookX";
    std::string m_AxisY = "LookY";
};

}  // namespace engine
