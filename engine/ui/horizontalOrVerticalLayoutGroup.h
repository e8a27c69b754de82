// Children in a row (horizontal) or a column (vertical), `spacing` apart, in hierarchy order
// (reversed with `reverseArrangement`), a row from the left and a column from the top.
//
// Along the main axis each child takes a size between its minimum and preferred size (moving
// from minimum to preferred as the group grows), then shares what is left over in proportion to
// its flexible size. With `childControlWidth`/`Height` the group sets the children's sizes;
// otherwise a child keeps its size, its current size counts as its minimum and preferred size,
// and it sits in its cell by the alignment. `childForceExpandWidth`/`Height` give every child a
// flexible size of at least 1, so the children fill the group. Across the main axis a child
// takes the group's inner size, limited to its preferred size unless it is flexible. With
// `childScaleWidth`/`Height` the children's local scale multiplies the space they take.
#pragma once

#include "engine/ui/layoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    void calculateLayoutInput(int axis, float& min, float& preferred,
                              float& flexible) const override;
    void setLayout(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void hashSettings(LayoutHash& hash) const override;

  private:
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    ChildSizes childSizes(const RectTransform& child, int axis) const;
    float childScale(const RectTransform& child, int axis) const;
    float safeSpacing() const;

    bool vertical_;
    // A bad spacing is warned about once, not at every rebuild.
    mutable bool warnedSpacing_ = false;
};

}  // namespace engine
