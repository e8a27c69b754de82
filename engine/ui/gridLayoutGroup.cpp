/*
 * Measures and places children as a block of equal cells, one axis per call. The horizontal pass
 * only gives the children their width; the vertical pass works out columns and rows, then writes
 * position and size on both axes, so it has to come last. With the Flexible constraint the height
 * depends on how many cells fit the current width, so the width must be settled before the height
 * is measured. Count, cell size and spacing are read through the safe accessors, which keeps bad
 * values out of the arithmetic.
 */
#include "engine/ui/gridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"

namespace engine {
namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::hashSettings(LayoutHash& h) const {
    h.add(cellSize.x);
    h.add(cellSize.y);
    h.add(spacing.x);
    h.add(spacing.y);
    h.add(static_cast<int>(startCorner));
    h.add(static_cast<int>(startAxis));
    h.add(static_cast<int>(constraint));
    h.add(constraintCount);
}

// A valid count clears the flag, so a count that turns bad again later is reported again.
int GridLayoutGroup::safeCount() const {
    if (constraintCount >= 1) {
        warnedCount_ = false;
        return constraintCount;
    }
    if (!warnedCount_)
        Debug::logWarning("GridLayoutGroup " + sceneObject().name() + ": constraint count " +
                              std::to_string(constraintCount) + " is below 1, using 1",
                          this);
    warnedCount_ = true;
    return 1;
}

Vector2 GridLayoutGroup::safeCell() const {
    Vector2 c = cellSize;
    bool bad = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::isfinite(c[axis]) && c[axis] >= 0) continue;
        bad = true;
        if (!warnedCell_)
            Debug::logWarning("GridLayoutGroup " + sceneObject().name() + ": cell size " +
                                  std::to_string(c[axis]) + " is not a size, using 0",
                              this);
        c[axis] = 0;
    }
    // Set after the loop, so when both axes are bad the first call reports each of them.
    warnedCell_ = bad;
    return c;
}

// Negative spacing is kept, so cells may overlap and a cell plus its gap can be zero or less.
Vector2 GridLayoutGroup::safeSpacing() const {
    Vector2 s = spacing;
    for (int axis = 0; axis < 2; ++axis)
        if (!std::isfinite(s[axis])) s[axis] = 0;
    return s;
}

int GridLayoutGroup::fittingCells(int axis) const {
    const RectTransform* rt = rectTransform();
    const float size = rt ? rt->rect().size()[axis] : 0;
    const float step = safeCell()[axis] + safeSpacing()[axis];
    if (step <= 0) return std::numeric_limits<int>::max();
    // n cells have n - 1 gaps, so one gap is added before dividing: 320 wide without padding, cell
    // 100 and gap 10 give 330 / 110 = 3. The small extra keeps float rounding from losing a cell
    // that fits exactly.
    const float inner = size - paddingTotal(axis) + safeSpacing()[axis] + 0.001f;
    const float n = std::floor(inner / step);
    // The upper test comes before the cast because converting a float too large for int is
    // undefined.
    return n < 1 ? 1 : (n > 1e9f ? std::numeric_limits<int>::max() : static_cast<int>(n));
}

void GridLayoutGroup::calculateLayoutInput(int axis, float& min, float& preferred,
                                           float& flexible) const {
    const int count = static_cast<int>(rectChildren().size());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minCells = preferredCells = safeCount();
                break;
            case Constraint::FixedRowCount:
                minCells = preferredCells = ceilDiv(count, safeCount());
                break;
            case Constraint::Flexible:
                // One column is the least it accepts, while 7 children prefer ceil(2.65) = 3.
                minCells = 1;
                preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
                break;
        }
    } else {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minCells = ceilDiv(count, safeCount());
                break;
            case Constraint::FixedRowCount:
                minCells = safeCount();
                break;
            case Constraint::Flexible:
                minCells = ceilDiv(count, fittingCells(0));
                break;
        }
        preferredCells = minCells;
    }
    const float cell = safeCell()[axis], gap = safeSpacing()[axis];
    const float pad = paddingTotal(axis);
    // Takes off the gap after the last cell: 3 cells of 100, gap 10 and padding 20 give 20 + 330 -
    // 10 = 340.
    min = pad + (cell + gap) * minCells - gap;
    // Without children, Flexible prefers zero columns; the max holds the result at the one-column
    // minimum.
    preferred = std::max(min, pad + (cell + gap) * preferredCells - gap);
    flexible = -1;
}

void GridLayoutGroup::setLayout(int axis) {
    const std::vector<RectTransform*> children = rectChildren();
    const Vector2 cell = safeCell();
    if (axis == 0) {
        // Sizes first; positions need both axes, so they are set with the vertical pass.
        for (RectTransform* child : children) setChildAlongAxis(*child, 0, 0, cell.x);
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int cellsX = 1, cellsY = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            cellsX = safeCount();
            cellsY = ceilDiv(count, cellsX);
            break;
        case Constraint::FixedRowCount:
            cellsY = safeCount();
            cellsX = ceilDiv(count, cellsY);
            break;
        case Constraint::Flexible:
            cellsX = fittingCells(0);
            cellsY = fittingCells(1);
            break;
    }
    const bool horizontalFirst = startAxis == Axis::Horizontal;
    // Limiting a line to the child count stops unused cells from widening the block and shifting
    // its alignment: 3 children with 5 fixed columns, filled horizontally, make a block 3 wide.
    const int perLine = std::clamp(horizontalFirst ? cellsX : cellsY, 1, count);
    const int lines = ceilDiv(count, perLine);
    const int columns = horizontalFirst ? perLine : lines;
    const int rows = horizontalFirst ? lines : perLine;
    const Vector2 gap = safeSpacing();
    const Vector2 required{columns * cell.x + (columns - 1) * gap.x,
                           rows * cell.y + (rows - 1) * gap.y};
    const Vector2 start{getStartOffset(0, required.x), getStartOffset(1, required.y)};
    // Relies on the enum's values: an odd one is a right corner, 2 and above a lower one.
    // LowerRight (3) mirrors both axes, so in 3 columns and 2 rows the first child lands at x 2, y
    // 1.
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        int x = horizontalFirst ? i % perLine : i / perLine;
        int y = horizontalFirst ? i / perLine : i % perLine;
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        setChildAlongAxis(*children[i], 0, start.x + (cell.x + gap.x) * x, cell.x);
        setChildAlongAxis(*children[i], 1, start.y + (cell.y + gap.y) * y, cell.y);
    }
}

}  // namespace engine
