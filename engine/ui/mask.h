// Clips the ray casts (and drawing) of everything below it to this object's rectangle.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine
