// A slider: a value between a minimum and a maximum, set by pressing or
// dragging along the slider's rectangle. It stretches a fill rectangle and
// moves a handle to show the value (volume, sensitivity, brightness).
#pragma once

#include "engine/core/Object.h"
#include "engine/events/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable, public IInitializeDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);

    float Value() const { return m_Value; }
    // Clamped (and rounded for whole numbers); listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    SceneEvent<float>& ValueChanged() { return m_ValueChanged; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    bool IsHorizontal() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft; }
    bool IsReversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Handle<RectTransform> m_Fill;
    Handle<RectTransform> m_Handle;
    SceneEvent<float> m_ValueChanged;
};

}  // namespace engine
