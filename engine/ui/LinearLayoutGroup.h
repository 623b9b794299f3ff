// Children in a row or a column, in sibling order, `spacing` apart. Each child
// takes its preferred size along the line; across it, the child keeps its own
// size unless the group controls it (then it fills the group's inner size).
// With force-expand, spare room along the line is shared out among the children.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(*this, m_Spacing, spacing); }
    bool ControlsChildCrossSize() const { return m_ControlCross; }
    void SetControlChildCrossSize(bool control) { SetLayoutValue(*this, m_ControlCross, control); }
    bool ForcesExpand() const { return m_ForceExpand; }
    void SetForceExpand(bool expand) { SetLayoutValue(*this, m_ForceExpand, expand); }

    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    // 0: a row (left to right), 1: a column (top to bottom).
    explicit LinearLayoutGroup(int axis) : m_Axis(axis) {}

private:
    int m_Axis;
    float m_Spacing = 0.0f;
    bool m_ControlCross = false;
    bool m_ForceExpand = false;
};

}  // namespace engine
