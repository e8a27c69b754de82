// The base of the layout groups: places the object's layout children (active children with a
// rect transform that no enabled layout element takes out with `ignoreLayout`) inside its
// rectangle minus `padding`, aligned by `childAlignment` where they do not fill it. A placed
// child is anchored to the group's top left, keeping its size unless the group controls it.
//
// As a layout source the group reports minimum, preferred and flexible sizes computed from its
// children (see LayoutUtility), so groups nest and content size fitters can follow them.
#pragma once

#include <vector>

#include "engine/ui/layoutController.h"
#include "engine/ui/rectOffset.h"
#include "engine/ui/text.h"

namespace engine {

class LayoutGroup : public LayoutController {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own layout sizes along an axis, from its children as they are now.
    virtual void calculateLayoutInput(int axis, float& min, float& preferred,
                                      float& flexible) const = 0;
    std::vector<RectTransform*> rectChildren() const;
    std::uint64_t inputsHash() const override;

  protected:
    // Settings a subclass adds to the inputs hash.
    virtual void hashSettings(LayoutHash& hash) const = 0;
    // Where content of `requiredSpaceWithoutPadding` starts along `axis`, from the left or the
    // top edge, after padding and alignment.
    float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 left / top, 0.5 middle, 1 right / bottom.
    float getAlignmentOnAxis(int axis) const;
    // Places `child` at `pos` from the left (axis 0) or top (axis 1) edge; with `size` >= 0 sets
    // its size too. `scale` is the child's local scale on that axis when scaling counts.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1,
                                  float scale = 1);
    // Padding before and around the children along an axis.
    float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float paddingTotal(int axis) const {
        return axis == 0 ? padding.horizontal() : padding.vertical();
    }
};

}  // namespace engine
