// An image: a sprite (an asset the render area draws; opaque here) with a colour and, for
// filled images, the filled fraction.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Ref<Object> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0..1; other values are clamped, NaN is refused with a warning.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
