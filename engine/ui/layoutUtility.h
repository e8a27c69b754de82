// The layout sizes of a rectangle along an axis (0 horizontal, 1 vertical), gathered from the
// enabled layout sources on its object: a layout element, a layout group (computed from its
// children) and a text (estimated from its string). Without a source each size is 0. The
// preferred size is never below the minimum. Sizes are computed when asked, so they always
// reflect the children as they are now.
#pragma once

namespace engine {

class RectTransform;
class SceneObject;

class LayoutUtility {
  public:
    static float getMinSize(const RectTransform& rect, int axis);
    static float getPreferredSize(const RectTransform& rect, int axis);
    static float getFlexibleSize(const RectTransform& rect, int axis);
    // Whether a parent group leaves this object out (an enabled layout element says so).
    static bool ignoresLayout(const SceneObject& object);
};

}  // namespace engine
