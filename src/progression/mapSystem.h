// The character's map and compass.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class mapSystem : public engine::Behaviour {
  public:
    bool mapEnabled = true;

    void checkMapSystemAddedOnMapCreator();
    void checkElementsOnAwake();
    void setCompassEnabledStateAndUpdateState(bool state);
};
