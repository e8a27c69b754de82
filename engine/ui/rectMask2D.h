// Clips the ray casts (and drawing) of everything below it to this object's rectangle shrunk by
// `padding` (left, bottom, right, top). With a `softness` (in the rectangle's units, across and
// up), what is drawn below it fades out over that width inside each edge instead of ending in
// a hard cut, as a strip that things slide through wants; ray casts still end at the edge.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

class RectMask2D : public Component {
  public:
    Vector4 padding;
    Vector2 softness;
};

}  // namespace engine
