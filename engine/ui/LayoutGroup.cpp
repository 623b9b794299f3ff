/*
 * Gives layout groups their shared steps: picking the children to place, measuring them, and
 * pinning each to an offset from the group's top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::Awake() { RequireRectTransform(*this); }

void LayoutGroup::OnEnable() { MarkUiDirty(*this, UiDirty::Layout); }

void LayoutGroup::OnDisable() { MarkUiDirty(*this, UiDirty::Layout); }

void LayoutGroup::Rebuild() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        GetGameObject().GetRuntime().Module<UiSystem>().RebuildLayout(*rect);
    }
}

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    Vector2 size = child.Size();
    if (const LayoutElement* element = child.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        // Each axis falls back on its own: an element with width 120 and height -1 on a 50 by 30
        // child gives 120 by 30.
        if (element->PreferredWidth() >= 0.0f) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0.0f) size.y = element->PreferredHeight();
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* t : GetTransform().Children()) {
        GameObject& child = t->GetGameObject();
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        // A disabled element has no say, so its child is placed even if the element is set to
        // ignore layout.
        if (element && element->IsEnabled() && element->IgnoresLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

Vector2 LayoutGroup::InnerSize() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    // Not clamped: padding wider than the rectangle gives a negative size.
    return {size.x - m_Padding.left - m_Padding.right, size.y - m_Padding.top - m_Padding.bottom};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 offset, Vector2 size) {
    const Vector2 pivot = child.Pivot();
    // With both anchors on one point their span is zero, so the size delta is the whole size. The
    // position is that of the pivot, y up: offset (10, 20), size (100, 40) and a central pivot
    // give (60, -40).
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace engine
