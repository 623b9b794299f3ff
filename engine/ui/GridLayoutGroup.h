// Children in a grid of equal cells (inventory slots, level select), filled
// line by line from a start corner along a start axis. The grid has a fixed
// number of columns or rows, or as many columns (rows, for a vertical start
// axis) as fit the inner width (height).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetLayoutValue(*this, m_CellSize, size); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutValue(*this, m_Spacing, spacing); }
    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { SetLayoutValue(*this, m_StartCorner, corner); }
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { SetLayoutValue(*this, m_StartAxis, axis); }
    Constraint GetConstraint() const { return m_Constraint; }
    int ConstraintCount() const { return m_ConstraintCount; }
    // Counts below 1 become 1.
    void SetConstraint(Constraint constraint, int count = 1);

    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    struct Shape {
        int columns = 1;
        int rows = 1;
    };
    // The columns and rows the children occupy.
    Shape ShapeFor(int count) const;

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing{0.0f, 0.0f};
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 1;
};

}  // namespace engine
