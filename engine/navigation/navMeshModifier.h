// Marks how the colliders of an object (and of its children) go into a navigation mesh build:
// left out, or built with another area.
#pragma once

#include "engine/core/component.h"

namespace engine {

class NavMeshModifier : public Component {
  public:
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = 0;
};

}  // namespace engine
