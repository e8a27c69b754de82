// Clips the ray casts (and drawing) of everything below it to this object's rectangle shrunk by
// `padding` (left, bottom, right, top).
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector4.h"

namespace engine {

class RectMask2D : public Component {
  public:
    Vector4 padding;
};

}  // namespace engine
