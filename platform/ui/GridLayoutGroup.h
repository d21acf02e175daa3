#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

#include <cstdint>

namespace rr::platform {

// Children in cells of `cellSize`, `spacing` apart, filled row by row (or column by column) from
// `startCorner`. The number of columns comes from the width (Flexible), or from
// `constraintCount` columns or rows. Every child is sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
    RR_COMPONENT(GridLayoutGroup)

public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    std::int32_t constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    // The grid shape the last layout used.
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    void Shape(int count, float width);
    void SetCells(int axis);

    int columns_ = 0;
    int rows_ = 0;
};

} // namespace rr::platform
