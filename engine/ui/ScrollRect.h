// A scroll view: content larger than its viewport, moved by dragging and
// kept within its bounds. The normalised positions read and set where the
// view is: horizontal 0 shows the content's left edge, 1 its right edge;
// vertical 0 its bottom, 1 its top. Content no larger than the viewport does
// not scroll and reads 0.
#pragma once

#include "engine/core/Object.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    ScrollRect() = default;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    // By default the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool IsHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool IsVertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    // Both positions, after any change.
    SceneEvent<Vector2>& ValueChanged() { return m_ValueChanged; }
    bool IsDragging() const { return m_Dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    // Content size beyond the viewport along an axis, in screen units.
    float Hidden(int axis) const;
    void ClampContent();

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Dragging = false;
    Vector2 m_DragStartContent;
    Vector2 m_DragStartPointer;
    SceneEvent<Vector2> m_ValueChanged;
};

}  // namespace engine
