// The character's map and compass.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class mapSystem : public engine::Behaviour {
  public:
    bool mapEnabled = true;
    // The compass is shown.
    bool compassEnabled = false;

    void checkMapSystemAddedOnMapCreator();
    void checkElementsOnAwake();
    virtual void setCompassEnabledStateAndUpdateState(bool state);
};
