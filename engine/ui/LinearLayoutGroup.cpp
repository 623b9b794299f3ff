/*
 * Places children one after another along an axis. Main, Cross and Make let the same code serve
 * rows and columns by splitting sizes into along and across and putting them back as x and y.
 * Arrange measures the children in a first pass, because the force-expand share and the alignment
 * need the total before the first child is placed.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Main(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Cross(Vector2 v, int axis) { return axis == 0 ? v.y : v.x; }
Vector2 Make(float main, float cross, int axis) { return axis == 0 ? Vector2{main, cross} : Vector2{cross, main}; }

}  // namespace

Vector2 LinearLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float main = 0.0f;
    float cross = 0.0f;
    for (const RectTransform* child : children) {
        const Vector2 size = PreferredSizeOf(*child);
        main += Main(size, m_Axis);
        cross = std::max(cross, Cross(size, m_Axis));
    }
    // n children have n - 1 gaps; the guard keeps the unsigned size() - 1 from wrapping when there
    // are none.
    if (!children.empty()) main += m_Spacing * static_cast<float>(children.size() - 1);
    const RectOffset& pad = Padding();
    const Vector2 padding{pad.left + pad.right, pad.top + pad.bottom};
    return Make(main + Main(padding, m_Axis), cross + Cross(padding, m_Axis), m_Axis);
}

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Vector2 inner = InnerSize();
    const float innerMain = Main(inner, m_Axis);
    const float innerCross = Cross(inner, m_Axis);

    std::vector<Vector2> sizes;
    float total = m_Spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(PreferredSizeOf(*child));
        total += Main(sizes.back(), m_Axis);
    }
    float extra = 0.0f;
    if (m_ForceExpand && total < innerMain) {
        // Inner length 230, children of 100 and 60, spacing 10: the total is 170, so each gains 30
        // and they become 130 and 90.
        extra = (innerMain - total) / static_cast<float>(children.size());
        // The line now fills the group, so alignment along it has nothing left to shift.
        total = innerMain;
    }

    // Offsets run from the top-left corner, x right and y down.
    const Vector2 align = AlignmentFraction(ChildAlignment());
    const Vector2 alignDown{align.x, 1.0f - align.y};
    const RectOffset& pad = Padding();
    const Vector2 start{pad.left, pad.top};
    // When the children are too long the difference is negative, and the alignment decides which
    // end they overrun.
    float along = Main(start, m_Axis) + (innerMain - total) * Main(alignDown, m_Axis);
    for (size_t i = 0; i < children.size(); ++i) {
        const float mainSize = Main(sizes[i], m_Axis) + extra;
        const float crossSize = m_ControlCross ? innerCross : Cross(sizes[i], m_Axis);
        const float across = Cross(start, m_Axis) + (innerCross - crossSize) * Cross(alignDown, m_Axis);
        PlaceChild(*children[i], Make(along, across, m_Axis), Make(mainSize, crossSize, m_Axis));
        along += mainSize + m_Spacing;
    }
}

}  // namespace engine
