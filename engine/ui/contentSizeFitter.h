// Sizes its own rectangle to its layout sizes (see LayoutUtility): along each axis leave it
// (Unconstrained), or take the minimum or the preferred size, keeping the anchors (the size
// grows away from the pivot). A scroll view's content with a vertical layout group and a
// preferred-size fitter grows with its children.
#pragma once

#include "engine/ui/layoutController.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayout(int axis) override;
    bool isSelfController() const override { return true; }
    std::uint64_t inputsHash() const override;
};

}  // namespace engine
