// An image showing a texture (an asset the render area draws; opaque here), with the part of
// the texture shown as a rectangle in texture coordinates.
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
