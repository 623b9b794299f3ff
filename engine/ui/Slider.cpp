/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle rectangle.
 * Value setters, range changes and pointer input end in Set, which cleans the value, stores it,
 * redraws and then tells listeners; a new direction or target rectangle only redraws. Drawing and
 * pointer input share a normalized 0 to 1 position and flip it alike for reversed directions, so
 * both agree on which end is the minimum.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    // Brings the current value into the new range: 5 under a range of 0 to 3 becomes 3, and
    // listeners hear it.
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const { return Mathf::InverseLerp(m_Min, m_Max, m_Value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(m_Min, m_Max, normalized)); }

void Slider::SetFillRect(RectTransform* fill) {
    m_Fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_Handle = handle;
    UpdateVisuals();
}

float Slider::Clean(float value) const {
    // SetRange stores the bounds in either order, so they are sorted before clamping.
    const float low = std::min(m_Min, m_Max);
    const float high = std::max(m_Min, m_Max);
    float clean = Mathf::Clamp(value, low, high);
    if (m_WholeNumbers) clean = std::round(clean);
    return clean;
}

void Slider::Set(float value, bool notify) {
    const float clean = Clean(value);
    const bool changed = clean != m_Value;
    m_Value = clean;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value already stored and
    // shown.
    if (changed && notify) m_ValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (IsReversed()) n = 1.0f - n;
    const int axis = IsHorizontal() ? 0 : 1;
    auto along = [axis](Vector2 v, float value) {
        if (axis == 0) v.x = value;
        else v.y = value;
        return v;
    };
    if (RectTransform* fill = m_Fill.Get()) {
        // The fill grows from the slider's start edge.
        const float start = IsReversed() ? n : 0.0f;
        // At a normalized 0.25, RightToLeft has n = 0.75 and the fill spans 0.75 to 1; LeftToRight
        // spans 0 to 0.25.
        const float end = IsReversed() ? 1.0f : n;
        fill->SetAnchors(along(fill->AnchorMin(), start), along(fill->AnchorMax(), end));
    }
    if (RectTransform* handle = m_Handle.Get()) {
        handle->SetAnchors(along(handle->AnchorMin(), n), along(handle->AnchorMax(), n));
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect local = rect->LocalRect();
    const Vector2 point = rect->ScreenToLocal(screenPoint);
    float n = IsHorizontal() ? Mathf::InverseLerp(local.x, local.x + local.width, point.x)
                             : Mathf::InverseLerp(local.y, local.y + local.height, point.y);
    if (IsReversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializeDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
}

}  // namespace engine
