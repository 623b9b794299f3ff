/*
 * Lays children out in equal cells. ShapeFor turns a child count into columns and rows, and both
 * PreferredSize and Arrange go through it, so the size asked for and the cells placed follow one
 * rule. With a flexible constraint the shape depends on the group's current inner size, so a
 * resize can change both results.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up for positive `b`: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Cells of `cell` with `spacing` between them that fit in `room`.
int Fitting(float room, float cell, float spacing) {
    // n cells take n steps less one spacing, so the spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3.
    const float step = cell + spacing;
    if (step <= 0.0f) return 1;
    // A hair of slack: a row sized exactly for n cells must hold n.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / step)));
}

}  // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    SetLayoutValue(*this, m_Constraint, constraint);
    SetLayoutValue(*this, m_ConstraintCount, std::max(1, count));
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
    if (count <= 0) return {0, 0};
    const Vector2 inner = InnerSize();
    // Cells per line along the start axis.
    int perLine = 1;
    const bool horizontal = m_StartAxis == Axis::Horizontal;
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            // On a vertical axis a fixed column count sets the number of lines, not their length:
            // 7 children in 3 columns go 3 to a column.
            perLine = horizontal ? m_ConstraintCount : CeilDiv(count, m_ConstraintCount);
            break;
        case Constraint::FixedRowCount:
            perLine = horizontal ? CeilDiv(count, m_ConstraintCount) : m_ConstraintCount;
            break;
        case Constraint::Flexible:
            perLine = horizontal ? Fitting(inner.x, m_CellSize.x, m_Spacing.x) : Fitting(inner.y, m_CellSize.y, m_Spacing.y);
            break;
    }
    // A line is no longer than the child count, so alignment works on occupied cells; the lower
    // bound keeps CeilDiv from dividing by zero.
    perLine = std::clamp(perLine, 1, count);
    const int lines = CeilDiv(count, perLine);
    return horizontal ? Shape{perLine, lines} : Shape{lines, perLine};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const Shape shape = ShapeFor(static_cast<int>(LayoutChildren().size()));
    const RectOffset& pad = Padding();
    auto extent = [](int cells, float cell, float spacing) {
        return cells <= 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
    };
    return {pad.left + pad.right + extent(shape.columns, m_CellSize.x, m_Spacing.x),
            pad.top + pad.bottom + extent(shape.rows, m_CellSize.y, m_Spacing.y)};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Shape shape = ShapeFor(count);
    const Vector2 inner = InnerSize();
    const Vector2 block{static_cast<float>(shape.columns) * m_CellSize.x + static_cast<float>(shape.columns - 1) * m_Spacing.x,
                        static_cast<float>(shape.rows) * m_CellSize.y + static_cast<float>(shape.rows - 1) * m_Spacing.y};
    const Vector2 align = AlignmentFraction(ChildAlignment());
    const RectOffset& pad = Padding();
    // The leftover room, negative when the block overflows, is split by the alignment. Its y
    // fraction counts upwards while offsets run down, hence 1 - y.
    const Vector2 origin{pad.left + (inner.x - block.x) * align.x, pad.top + (inner.y - block.y) * (1.0f - align.y)};
    const bool flipColumns = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool flipRows = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = m_StartAxis == Axis::Horizontal ? i % shape.columns : i / shape.rows;
        int row = m_StartAxis == Axis::Horizontal ? i / shape.columns : i % shape.rows;
        // Mirrored after the index is split, so an incomplete last line still begins at the start
        // corner's side: with 3 columns, column 0 becomes 2.
        if (flipColumns) column = shape.columns - 1 - column;
        if (flipRows) row = shape.rows - 1 - row;
        const Vector2 offset{origin.x + static_cast<float>(column) * (m_CellSize.x + m_Spacing.x),
                             origin.y + static_cast<float>(row) * (m_CellSize.y + m_Spacing.y)};
        PlaceChild(*children[i], offset, m_CellSize);
    }
}

}  // namespace engine
