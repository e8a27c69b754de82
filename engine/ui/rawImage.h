// An image showing a texture (an asset the render area draws; opaque here): a picture, or a
// render texture a camera draws into, shown as that camera drew it in the frame. The part of the
// texture shown is a rectangle in texture coordinates.
#pragma once

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    Ref<Object> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
