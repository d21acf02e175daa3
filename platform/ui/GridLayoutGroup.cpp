/*
 * Places children in equal cells and reports the size the grid wants. The horizontal calculation
 * estimates a width from the child count; the vertical one derives columns and rows from the
 * actual width, so the width must be settled before it runs. SetCells works out the shape again
 * and turns each child's index into a column and a row.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {

void GridLayoutGroup::Shape(int count, float width) {
    const int fixed = std::max(1, constraintCount);
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3
        // columns.
        cols = count > 0 ? (count + fixed - 1) / fixed : 1;
    } else {
        // One spacing is added to the width because the last cell has no gap after it: width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps
        // rounding from losing a column on an exact fit. A step of zero or less leaves one column
        // and avoids the division.
        const float step = cellSize.x + spacing.x;
        if (step > 0.0f)
            cols = std::max(
                1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
    }
    columns_ = std::max(1, cols);
    rows_ = count > 0 ? (count + columns_ - 1) / columns_ : 0;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int prefCols = 1, minCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        prefCols = minCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        prefCols = minCols =
            n > 0 ? (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount) : 1;
    } else {
        // Prefers a nearly square grid, so 7 children ask for 3 columns, while the minimum stays
        // at one.
        prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    auto width = [&](int cols) {
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x;
    };
    SetLayoutSizes(0, width(minCols), width(prefCols), -1.0f);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    LayoutGroup::CalculateLayoutInputVertical();
    const int n = static_cast<int>(rectChildren().size());
    Shape(n, OwnRect().width);
    // The spacing after the last row is taken off only when there is a row, so an empty grid asks
    // for just its padding.
    const float h = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows_) -
                    (rows_ > 0 ? spacing.y : 0.0f);
    SetLayoutSizes(1, h, h, -1.0f);
}

void GridLayoutGroup::SetCells(int axis) {
    CountLayout();
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    Shape(n, OwnRect().width);
    // Along the fill axis, cells of one line; across it, lines.
    const int cellsPerLine = startAxis == Axis::Horizontal ? columns_ : std::max(1, rows_);
    // Relies on the numbering of Corner: odd values are on the right, and values from 2 up are at
    // the bottom. LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    const float requiredX = (cellSize.x + spacing.x) * static_cast<float>(columns_) - spacing.x;
    const float requiredY = (cellSize.y + spacing.y) * static_cast<float>(rows_) - spacing.y;
    const float start = axis == 0 ? GetStartOffset(0, requiredX) : GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        RectTransform* child = children[static_cast<std::size_t>(i)].get();
        // A null child is skipped but keeps its index, so its cell stays empty and the others do
        // not move up.
        if (!child) continue;
        int col, row;
        if (startAxis == Axis::Horizontal) {
            col = i % cellsPerLine;
            row = i / cellsPerLine;
        } else {
            row = i % cellsPerLine;
            col = i / cellsPerLine;
        }
        // Mirrors the cell for a right or bottom corner: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) col = columns_ - 1 - col;
        if (cornerY == 1) row = rows_ - 1 - row;
        if (axis == 0)
            SetChildAlongAxis(*child, 0, start + (cellSize.x + spacing.x) * static_cast<float>(col),
                              cellSize.x);
        else
            SetChildAlongAxis(*child, 1, start + (cellSize.y + spacing.y) * static_cast<float>(row),
                              cellSize.y);
    }
}

void GridLayoutGroup::DeclareFields(FieldVisitor& f) {
    LayoutGroup::DeclareFields(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("startCorner", startCorner);
    f("startAxis", startAxis);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

} // namespace rr::platform
