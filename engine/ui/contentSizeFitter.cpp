/*
 * Applies the chosen minimum or preferred layout size to the object's own rectangle, one axis per
 * call, and hashes the values that result depends on.
 */
#include "engine/ui/contentSizeFitter.h"

#include "engine/ui/layoutUtility.h"
#include "engine/ui/rectTransform.h"

namespace engine {

void ContentSizeFitter::setLayout(int axis) {
    RectTransform* rt = rectTransform();
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // Without a RectTransform, or on an unconstrained axis, the size is left alone.
    if (!rt || fit == FitMode::Unconstrained) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::getMinSize(*rt, axis)
                                               : LayoutUtility::getPreferredSize(*rt, axis);
    rt->setSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

std::uint64_t ContentSizeFitter::inputsHash() const {
    LayoutHash h;
    h.add(static_cast<int>(horizontalFit));
    h.add(static_cast<int>(verticalFit));
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        // The current size counts too, so a resize from elsewhere shows in the hash even when the
        // layout sizes stay the same.
        h.add(r.width);
        h.add(r.height);
        for (int axis = 0; axis < 2; ++axis) {
            h.add(LayoutUtility::getMinSize(*rt, axis));
            h.add(LayoutUtility::getPreferredSize(*rt, axis));
        }
    }
    return h.value;
}

}  // namespace engine
