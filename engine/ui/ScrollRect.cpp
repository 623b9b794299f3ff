/*
 * Scrolls by changing the content's anchored position, while every measurement is taken from the
 * screen rectangles of content and viewport. A drag records its starting point, and each move
 * places the content from that start, clamps it and raises the value event. Setting a normalised
 * position works the other way: it finds the screen shift needed and converts it to the content's
 * parent coordinates. Hidden size is the shared gate, and an axis with none of it neither reads
 * nor scrolls.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float MinOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// The content's parent frame, where its anchored position lives.
Vector2 ToContentParent(const RectTransform& content, Vector2 screenDelta) {
    if (const RectTransform* parent = content.ParentRect()) {
        const RectPlacement placement = parent->Placement();
        // Converted as a vector, so the frame's turn and scale count but its origin does not:
        // under a parent scaled by 2, a 10 unit screen move becomes 5.
        return placement.content.InverseApplyVector(screenDelta);
    }
    return screenDelta;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* content) { m_Content = content; }

void ScrollRect::SetViewport(RectTransform* viewport) { m_Viewport = viewport; }

void ScrollRect::Awake() { RequireRectTransform(*this); }

void ScrollRect::Start() {
    // Checked here and not in Awake, so content assigned after waking still counts.
    if (!m_Content) {
        Log::Error("ScrollRect on '{}' has no content; it is disabled", Name());
        SetEnabled(false);
    }
}

float ScrollRect::Hidden(int axis) const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return 0.0f;
    // Zero or negative when the content fits; callers must test this before dividing by it.
    return SizeOf(content->ScreenRect(), axis) - SizeOf(viewport->ScreenRect(), axis);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    const float hidden = Hidden(axis);
    if (!content || !viewport || hidden <= 0.0f) return 0.0f;
    // With 200 hidden, the viewport's min at 0 and the content's at -50, this gives 50 / 200 =
    // 0.25.
    return (MinOf(viewport->ScreenRect(), axis) - MinOf(content->ScreenRect(), axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    const float hidden = Hidden(axis);
    if (!content || !viewport || hidden <= 0.0f) return;
    // The inverse of NormalizedPosition: 0.25 of 200 hidden puts the content's min 50 below the
    // viewport's.
    const float wantedMin = MinOf(viewport->ScreenRect(), axis) - Mathf::Clamp01(position) * hidden;
    const float move = wantedMin - MinOf(content->ScreenRect(), axis);
    // No move, no event.
    if (move == 0.0f) return;
    const Vector2 screenMove = axis == 0 ? Vector2{move, 0.0f} : Vector2{0.0f, move};
    content->SetAnchoredPosition(content->AnchoredPosition() + ToContentParent(*content, screenMove));
    m_ValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::ClampContent() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Hidden(axis) <= 0.0f) continue;
        const float position = NormalizedPosition(axis);
        if (position < 0.0f || position > 1.0f) SetNormalizedPosition(axis, Mathf::Clamp01(position));
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    m_Dragging = true;
    m_DragStartContent = content->AnchoredPosition();
    // From the press, so the content stays under the finger across the threshold.
    m_DragStartPointer = data.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = m_Content.Get();
    if (!m_Dragging || !content) return;
    Vector2 offset = ToContentParent(*content, data.position - m_DragStartPointer);
    // Only the axes that scroll and have something hidden move.
    if (!m_Horizontal || Hidden(0) <= 0.0f) offset.x = 0.0f;
    if (!m_Vertical || Hidden(1) <= 0.0f) offset.y = 0.0f;
    // Placed from the drag's start, not step by step, so rounding does not build up and a clamped
    // overshoot leaves the content matched to the pointer once it comes back.
    content->SetAnchoredPosition(m_DragStartContent + offset);
    ClampContent();
    m_ValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

}  // namespace engine
