// Children in a grid of equal cells (`cellSize`, `spacing` apart), filled from `startCorner`
// along `startAxis` first. The number of columns: Flexible fits as many as the width allows (at
// least 1), FixedColumnCount uses `constraintCount`, FixedRowCount derives it from
// `constraintCount` rows. The grid block is aligned inside the padded rectangle by
// `childAlignment`. Cells always set the children's size.
//
// As a layout source: the preferred width is that of the constrained column count (Flexible: a
// square-ish grid of ceil(sqrt(n)) columns), the height that of the rows needed at the current
// width. Bad settings (a count below 1, sizes that are not finite) are warned about and replaced
// (count 1, size 0).
#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/layoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void calculateLayoutInput(int axis, float& min, float& preferred,
                              float& flexible) const override;
    void setLayout(int axis) override;

  protected:
    void hashSettings(LayoutHash& hash) const override;

  private:
    int safeCount() const;
    Vector2 safeCell() const;
    Vector2 safeSpacing() const;
    // Cells that fit along an axis of the current rectangle (at least 1).
    int fittingCells(int axis) const;

    // Each bad setting is warned about once, not at every rebuild.
    mutable bool warnedCount_ = false;
    mutable bool warnedCell_ = false;
};

}  // namespace engine
