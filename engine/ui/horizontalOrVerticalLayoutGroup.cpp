/*
 * Sizes and places children in a line, treating the group's main axis and the axis across it
 * differently. Measuring adds the children up along the main axis and takes the largest across it.
 * Placement on the main axis measures again and uses those totals to decide how far each child
 * grows from its minimum and what share of the surplus it gets. Both steps take child sizes and
 * scales from the same helpers, which keeps the totals in agreement with the cells handed out.
 */
#include "engine/ui/horizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/ui/layoutUtility.h"
#include "engine/ui/rectTransform.h"

namespace engine {

// Covers the public settings that measuring and placement read; `vertical_` is left out because
// only the constructor sets it.
void HorizontalOrVerticalLayoutGroup::hashSettings(LayoutHash& h) const {
    h.add(spacing);
    h.add(childForceExpandWidth);
    h.add(childForceExpandHeight);
    h.add(childControlWidth);
    h.add(childControlHeight);
    h.add(childScaleWidth);
    h.add(childScaleHeight);
    h.add(reverseArrangement);
}

float HorizontalOrVerticalLayoutGroup::safeSpacing() const {
    if (std::isfinite(spacing)) {
        warnedSpacing_ = false;
        return spacing;
    }
    if (!warnedSpacing_)
        Debug::logWarning(
            "LayoutGroup " + sceneObject().name() + ": spacing is not finite, using 0", this);
    warnedSpacing_ = true;
    return 0;
}

float HorizontalOrVerticalLayoutGroup::childScale(const RectTransform& child, int axis) const {
    const bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1;
    const float s = axis == 0 ? child.localScale().x : child.localScale().y;
    // Positions accumulate along the row, so one NaN scale would otherwise displace every later
    // child.
    return std::isfinite(s) ? s : 1;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s;
    if (control) {
        s.min = LayoutUtility::getMinSize(child, axis);
        s.preferred = LayoutUtility::getPreferredSize(child, axis);
        s.flexible = LayoutUtility::getFlexibleSize(child, axis);
    } else {
        s.min = s.preferred = child.rect().size()[axis];
    }
    // The minimum is repaired first because the preferred size falls back to it.
    if (!std::isfinite(s.min)) s.min = 0;
    if (!std::isfinite(s.preferred)) s.preferred = s.min;
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::calculateLayoutInput(int axis, float& totalMin,
                                                           float& totalPreferred,
                                                           float& totalFlexible) const {
    const float pad = paddingTotal(axis);
    totalMin = totalPreferred = pad;
    totalFlexible = 0;
    // True when `axis` runs across the group: the vertical axis of a row or the horizontal axis of
    // a column.
    const bool alongOther = vertical_ != (axis == 1);
    const std::vector<RectTransform*> children = rectChildren();
    const float gap = safeSpacing();
    for (RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float scale = childScale(*child, axis);
        if (alongOther) {
            totalMin = std::max(s.min * scale + pad, totalMin);
            totalPreferred = std::max(s.preferred * scale + pad, totalPreferred);
            totalFlexible = std::max(s.flexible * scale, totalFlexible);
        } else {
            totalMin += s.min * scale + gap;
            totalPreferred += s.preferred * scale + gap;
            totalFlexible += s.flexible * scale;
        }
    }
    // Each child added a gap, so the last one comes off: three children of minimum 50, gap 10 and
    // padding 20 give 20 + 180 - 10 = 190.
    if (!alongOther && !children.empty()) {
        totalMin -= gap;
        totalPreferred -= gap;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
}

void HorizontalOrVerticalLayoutGroup::setLayout(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    std::vector<RectTransform*> children = rectChildren();
    // Reverses only this local list; the hierarchy order stays as it is.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const float size = self->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool alongOther = vertical_ != (axis == 1);
    const float alignment = getAlignmentOnAxis(axis);
    const float gap = safeSpacing();

    if (alongOther) {
        const float inner = size - paddingTotal(axis);
        for (RectTransform* child : children) {
            const ChildSizes s = childSizes(*child, axis);
            const float scale = childScale(*child, axis);
            // With size 200 and inner size 180, a child of minimum 50 and preferred 120 gets 120,
            // or 180 when flexible. The inner max keeps the upper bound from falling below the
            // minimum in a group that is too small.
            const float required =
                Mathf::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            const float start = getStartOffset(axis, required * scale);
            if (control) {
                setChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // Shifts a child that keeps its size within its cell: a cell of 180, a child of
                // 100 and alignment 0.5 give 40.
                const float offsetInCell = (required - child->rect().size()[axis]) * alignment;
                setChildAlongAxis(*child, axis, start + offsetInCell, -1, scale);
            }
        }
        return;
    }

    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    calculateLayoutInput(axis, totalMin, totalPreferred, totalFlexible);
    float pos = paddingStart(axis);
    float flexibleMultiplier = 0;
    // The totals include padding, so they compare with the full size. A surplus either moves the
    // whole block by the alignment or, with flexible children, is split: 100 left over and
    // flexible sizes 1 and 3 give 25 and 75.
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = getStartOffset(axis, totalPreferred - paddingTotal(axis));
        else if (totalFlexible > 0)
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minToPreferred = 0;
    // The test avoids dividing by zero. Size 150 between totals 100 and 200 gives 0.5, so a child
    // of 20 to 60 gets 40; below the total minimum children stay at their minimum and run past the
    // end.
    if (totalMin != totalPreferred)
        minToPreferred = Mathf::clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float scale = childScale(*child, axis);
        float childSize = Mathf::lerp(s.min, s.preferred, minToPreferred);
        childSize += s.flexible * flexibleMultiplier;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->rect().size()[axis]) * alignment;
            setChildAlongAxis(*child, axis, pos + offsetInCell, -1, scale);
        }
        // Advances by the cell, not by the child's own size, so a child that keeps its size does
        // not move its neighbours.
        pos += childSize * scale + gap;
    }
}

}  // namespace engine
