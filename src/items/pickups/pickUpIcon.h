// The component on an icon template: the icon's own parts, filled in scene data.
#pragma once

#include "engine/core/component.h"
#include "src/items/pickups/pickUpIconInfo.h"

class pickUpIcon : public engine::Component {
  public:
    pickUpIconInfo pickUpElementInfo;
};
