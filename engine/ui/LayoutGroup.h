// A layout group places its children inside its own rectangle, inset by its
// padding; the UiSystem runs every group (parents first) before routing
// pointers and before drawing, and Rebuild runs one at once. A group drives
// the rectangles of its children: it anchors each at its own top-left corner
// and sets its size and position, so what a child set for itself is replaced.
// Inactive children and those whose layout element ignores layout are skipped.
// The UiSystem runs a group again only when something it reads changed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiDirty.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Behaviour {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { SetLayoutValue(*this, m_Padding, padding); }
    // Where the block of children sits when it does not fill the group.
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutValue(*this, m_ChildAlignment, alignment); }

    // The size the group needs for its children, padding included.
    virtual Vector2 PreferredSize() const = 0;
    // Places the children now (the UiSystem calls it; Rebuild also runs the
    // groups and fitters below).
    virtual void Arrange() = 0;
    // Lays out this group's subtree at once, so its children's rectangles can be read.
    void Rebuild();

    // A child's preferred size: its layout element's where set, else its own size.
    static Vector2 PreferredSizeOf(const RectTransform& child);

protected:
    LayoutGroup() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<RectTransform*> LayoutChildren() const;
    // Inner size: the own rectangle less the padding.
    Vector2 InnerSize() const;
    // `offset` is from the group's top-left corner, x right and y down.
    static void PlaceChild(RectTransform& child, Vector2 offset, Vector2 size);

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
