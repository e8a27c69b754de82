// Blurs what lies behind its object's image on a screen-space canvas: the frame drawn so far is
// read back and, under the image's rectangle, replaced by its blur, with the image's own colour
// drawn over it as a tint. The amount is the material's float "_Size" (0 or unset: no blur), so a
// menu fades the blur in and out by writing that property; each unit widens the blur by two
// canvas pixels.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Material;

class BackdropBlur : public Component {
  public:
    Ref<Material> material;

    // The blur radius in canvas pixels: "_Size" x 2, never below 0.
    float radius() const;
};

}  // namespace engine
